// EmTestPhysicsList: the physics of emtest, G4EmStandardPhysics and the decay physics.
#ifndef EmTestPhysicsList_hh
#define EmTestPhysicsList_hh

#include "G4VModularPhysicsList.hh"

class EmTestPhysicsList : public G4VModularPhysicsList {
 public:
  EmTestPhysicsList();
};

#endif
