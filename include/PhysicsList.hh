// PhysicsList: the physics of detsim for now: transportation, the decays of all long-lived
// particles (G4DecayPhysics, which also defines the particles, the geantinos among them) and the
// standard electromagnetic physics (G4EmStandardPhysics). The experiment's own decay channels
// come later.

#ifndef PhysicsList_hh
#define PhysicsList_hh

#include "G4VModularPhysicsList.hh"

class PhysicsList : public G4VModularPhysicsList {
 public:
  PhysicsList();
  ~PhysicsList() override = default;
};

#endif
