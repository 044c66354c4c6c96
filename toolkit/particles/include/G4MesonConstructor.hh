// G4MesonConstructor: defines the mesons of this toolkit, pi+, pi- and pi0.

#ifndef G4MesonConstructor_hh
#define G4MesonConstructor_hh

class G4MesonConstructor {
 public:
  static void ConstructParticle();
};

#endif
