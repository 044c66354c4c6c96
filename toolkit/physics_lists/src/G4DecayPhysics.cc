/*
 * Defines the boson, lepton, meson and baryon particles, then walks the particle table and gives a
 * single shared G4Decay instance to every particle that the decay process reports as applicable.
 */
#include "G4DecayPhysics.hh"

#include "G4BaryonConstructor.hh"
#include "G4BosonConstructor.hh"
#include "G4BuilderType.hh"
#include "G4Decay.hh"
#include "G4LeptonConstructor.hh"
#include "G4MesonConstructor.hh"
#include "G4ParticleDefinition.hh"
#include "G4PhysicsListHelper.hh"
#include "G4ios.hh"

G4DecayPhysics::G4DecayPhysics(G4int ver) : G4DecayPhysics("Decay", ver) {}

G4DecayPhysics::G4DecayPhysics(const G4String& name, G4int ver)
    : G4VPhysicsConstructor(name, bDecay) {
  SetVerboseLevel(ver);
}

void G4DecayPhysics::ConstructParticle() {
  G4BosonConstructor::ConstructParticle();
  G4LeptonConstructor::ConstructParticle();
  G4MesonConstructor::ConstructParticle();
  G4BaryonConstructor::ConstructParticle();
}

void G4DecayPhysics::ConstructProcess() {
  auto* decay = new G4Decay;
  G4PhysicsListHelper* helper = G4PhysicsListHelper::GetPhysicsListHelper();
  G4bool used = false;
  // The particle iterator is shared, so it is reset to walk the whole table from its first entry.
  G4ParticleTable::G4PTblDicIterator* particles = GetParticleIterator();
  particles->reset();
  while ((*particles)()) {
    G4ParticleDefinition* particle = particles->value();
    if (!decay->IsApplicable(*particle)) continue;
    helper->RegisterProcess(decay, particle);
    used = true;
    if (verboseLevel > 1) {
      G4cout << "### Decays for " << particle->GetParticleName() << G4endl;
    }
  }
  // If no particle took the process, nothing refers to it; deleting it here keeps the allocation
  // from leaking.
  if (!used) delete decay;
}
