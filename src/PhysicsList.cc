#include "PhysicsList.hh"

#include "G4DecayPhysics.hh"
#include "G4EmStandardPhysics.hh"

PhysicsList::PhysicsList() {
  RegisterPhysics(new G4DecayPhysics);
  RegisterPhysics(new G4EmStandardPhysics);
}
