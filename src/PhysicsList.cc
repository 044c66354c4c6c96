#include "PhysicsList.hh"

#include "G4DecayPhysics.hh"

PhysicsList::PhysicsList() {
  RegisterPhysics(new G4DecayPhysics);
}
