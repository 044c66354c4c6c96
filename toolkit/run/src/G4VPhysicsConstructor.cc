/*
 * Base for physics constructors: stores a name and a type, clamps non-positive types to 0, caches
 * the particle table, and forwards process registration to the shared physics-list helper.
 */
#include "G4VPhysicsConstructor.hh"

#include "G4PhysicsListHelper.hh"

G4VPhysicsConstructor::G4VPhysicsConstructor(const G4String& name)
    : namePhysics(name), theParticleTable(G4ParticleTable::GetParticleTable()) {}

// For example, a type of -3 is stored as 0, which G4VModularPhysicsList treats as untyped.
G4VPhysicsConstructor::G4VPhysicsConstructor(const G4String& name, G4int physics_type)
    : namePhysics(name),
      typePhysics(physics_type > 0 ? physics_type : 0),
      theParticleTable(G4ParticleTable::GetParticleTable()) {}

G4bool G4VPhysicsConstructor::RegisterProcess(G4VProcess* process, G4ParticleDefinition* particle) {
  return G4PhysicsListHelper::GetPhysicsListHelper()->RegisterProcess(process, particle);
}

G4ParticleTable::G4PTblDicIterator* G4VPhysicsConstructor::GetParticleIterator() const {
  return theParticleTable->GetIterator();
}
