// G4BosonConstructor: defines the gamma and the two test particles, geantino and charged
// geantino, which Geant4 files among the bosons.

#ifndef G4BosonConstructor_hh
#define G4BosonConstructor_hh

class G4BosonConstructor {
 public:
  static void ConstructParticle();
};

#endif
