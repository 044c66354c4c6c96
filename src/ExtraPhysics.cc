/*
 * Adds two processes to particles defined by other constructors: a step limiter for every charged
 * particle and MaxTimeCuts for neutrons.
 */
#include "ExtraPhysics.hh"

#include "G4Exception.hh"
#include "G4ParticleDefinition.hh"
#include "G4ProcessManager.hh"
#include "G4StepLimiter.hh"
#include "MaxTimeCuts.hh"

ExtraPhysics::ExtraPhysics() : G4VPhysicsConstructor("Extra") {}

// Empty because the particles come from the other physics constructors.
void ExtraPhysics::ConstructParticle() {}

void ExtraPhysics::ConstructProcess() {
  G4cout << "ExtraPhysics:: Add Extra Physics Processes" << G4endl;
  auto* particles = GetParticleIterator();
  particles->reset();
  while ((*particles)()) {
    G4ParticleDefinition* particle = particles->value();
    G4ProcessManager* manager = particle->GetProcessManager();
    const G4String& name = particle->GetParticleName();
    if (manager == nullptr) {
      G4Exception("ExtraPhysics::ConstructProcess()", "", FatalException,
                  ("Particle " + name + "without a Process Manager").c_str());
      continue;
    }
    if (particle->GetPDGCharge() != 0.0) {
      // Ordering -1 for at-rest and along-step leaves the process active only post-step, at
      // ordering 1000.
      manager->AddProcess(new G4StepLimiter("Step Limit"), -1, -1, 1000);
    }
    if (name == "neutron") manager->AddProcess(new MaxTimeCuts("MaxTimeCuts"), -1, -1, 1000);
  }
}
