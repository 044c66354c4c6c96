// PhysicsList: the physics of detsim for now: transportation, the decays of all long-lived
// particles (G4DecayPhysics, which also defines the particles, the geantinos among them), the
// standard electromagnetic physics (G4EmStandardPhysics), the hadronic physics (elastic,
// inelastic, neutron capture), the capture of stopped mu- and pi- (G4StoppingPhysics, which
// takes over their decay at rest) and photonuclear absorption (G4EmExtraPhysics). The
// experiment's own decay channels come later.

#ifndef PhysicsList_hh
#define PhysicsList_hh

#include "G4VModularPhysicsList.hh"

class PhysicsList : public G4VModularPhysicsList {
 public:
  PhysicsList();
  ~PhysicsList() override = default;
};

#endif
