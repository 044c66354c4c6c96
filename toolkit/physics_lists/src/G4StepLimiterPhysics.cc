/*
 * Gives one shared step limiter and one shared user-special-cuts process to charged, long-lived
 * particles, or to all particles when SetApplyToAll(true) is called before ConstructProcess.
 */
#include "G4StepLimiterPhysics.hh"

#include "G4ParticleDefinition.hh"
#include "G4PhysicsListHelper.hh"
#include "G4StepLimiter.hh"
#include "G4UserSpecialCuts.hh"

G4StepLimiterPhysics::G4StepLimiterPhysics(const G4String& name) : G4VPhysicsConstructor(name) {}

void G4StepLimiterPhysics::ConstructProcess() {
  auto* stepLimiter = new G4StepLimiter;
  auto* userSpecialCuts = new G4UserSpecialCuts;
  G4PhysicsListHelper* helper = G4PhysicsListHelper::GetPhysicsListHelper();
  G4bool used = false;
  G4ParticleTable::G4PTblDicIterator* particles = GetParticleIterator();
  particles->reset();
  while ((*particles)()) {
    G4ParticleDefinition* particle = particles->value();
    // Unless the processes apply to all particles, any particle whose charge is exactly 0 or that
    // is marked short-lived is skipped: a gamma is skipped, while an e- gets both processes.
    if (!fApplyToAll && (particle->GetPDGCharge() == 0. || particle->IsShortLived())) continue;
    helper->RegisterProcess(stepLimiter, particle);
    helper->RegisterProcess(userSpecialCuts, particle);
    used = true;
  }
  // Neither process was registered anywhere, so both are deleted rather than left allocated.
  if (!used) {
    delete stepLimiter;
    delete userSpecialCuts;
  }
}
