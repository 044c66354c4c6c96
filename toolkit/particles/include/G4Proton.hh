// G4Proton: the proton (PDG code 2212): PDG 2024 mass and magnetic moment; stable.
// Definition() and its two aliases return the single instance, creating it on first use.

#ifndef G4Proton_hh
#define G4Proton_hh

#include "G4ParticleDefinition.hh"
#include "globals.hh"

class G4Proton : public G4ParticleDefinition {
 public:
  static G4Proton* Definition();
  static G4Proton* ProtonDefinition() { return Definition(); }
  static G4Proton* Proton() { return Definition(); }

 private:
  G4Proton();
  ~G4Proton() override = default;

  static G4Proton* theInstance;
};

#endif
