/*
 * Base behaviour shared by hadronic models: each instance has a name and a kinetic-energy window
 * (0 to 25 GeV by default), and is entered in a per-type instance registry for its whole lifetime,
 * leaving it in the destructor.
 */
#include "G4HadronicInteraction.hh"

#include <ostream>

#include "G4SystemOfUnits.hh"
#include "detail/InstanceRegistry.hh"

G4HadronicInteraction::G4HadronicInteraction(const G4String& modelName)
    : theMinEnergy(0.0), theMaxEnergy(25.0 * GeV), theModelName(modelName) {
  detail::InstanceRegistry<G4HadronicInteraction>::Instance().Register(this);
}

G4HadronicInteraction::~G4HadronicInteraction() {
  detail::InstanceRegistry<G4HadronicInteraction>::Instance().DeRegister(this);
}

G4HadFinalState* G4HadronicInteraction::ApplyYourself(const G4HadProjectile&, G4Nucleus&) {
  // theParticleChange is a member reused by every call, so it is cleared first; the returned
  // pointer stays owned by the model and is overwritten by the next call.
  theParticleChange.Clear();
  theParticleChange.SetStatusChange(stopAndKill);
  return &theParticleChange;
}

G4double G4HadronicInteraction::SampleInvariantT(const G4ParticleDefinition*, G4double, G4int,
                                                 G4int) {
  return 0.0;
}

G4bool G4HadronicInteraction::IsApplicable(const G4HadProjectile&, G4Nucleus&) {
  // Because this always returns true, a model that does not override it is filtered only by its
  // energy window.
  return true;
}

void G4HadronicInteraction::ModelDescription(std::ostream& outFile) const {
  outFile << "The hadronic model " << theModelName << " has no description.\n";
}

void G4HadronicInteraction::BuildPhysicsTable(const G4ParticleDefinition&) {}

void G4HadronicInteraction::InitialiseModel() {}
