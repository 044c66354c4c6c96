// G4EmExtraPhysics: the photon's nuclear interaction "photonNuclear" (giant dipole resonance
// and quasi-deuteron absorption, to 200 MeV). Geant4's electro- and muon-nuclear processes and
// the synchrotron radiation are not provided.
#ifndef G4EmExtraPhysics_hh
#define G4EmExtraPhysics_hh

#include "G4VPhysicsConstructor.hh"

class G4EmExtraPhysics : public G4VPhysicsConstructor {
 public:
  explicit G4EmExtraPhysics(G4int ver = 1);
  explicit G4EmExtraPhysics(const G4String& name);
  ~G4EmExtraPhysics() override = default;

  void ConstructParticle() override;
  void ConstructProcess() override;

  void GammaNuclear(G4bool val) { gnActivated = val; }

 private:
  G4bool gnActivated = true;
};

#endif
