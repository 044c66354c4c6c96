// G4LeptonConstructor: defines the leptons a physics list asks for at once: e-, e+, mu-, mu+
// and the six neutrinos (the tau lepton itself is not part of this toolkit).

#ifndef G4LeptonConstructor_hh
#define G4LeptonConstructor_hh

class G4LeptonConstructor {
 public:
  static void ConstructParticle();
};

#endif
