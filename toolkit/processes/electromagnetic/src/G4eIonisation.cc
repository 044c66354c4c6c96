/*
 * Sets up ionisation of electrons and positrons as a continuous energy-loss process that emits
 * electron delta rays. At initialisation it records whether the particle is the electron. Unless
 * other models were set, it installs a universal fluctuation model and a Moller-Bhabha model, then
 * spreads that model over the whole kinetic-energy range taken from the global EM parameters.
 */
#include "G4eIonisation.hh"

#include <ostream>

#include "G4Electron.hh"
#include "G4EmParameters.hh"
#include "G4EmProcessSubType.hh"
#include "G4MollerBhabhaModel.hh"
#include "G4Positron.hh"
#include "G4UniversalFluctuation.hh"
#include "detail/ModelsAlongEnergy.hh"

G4eIonisation::G4eIonisation(const G4String& name) : G4VEnergyLossProcess(name) {
  SetProcessSubType(fIonisation);
  SetSecondaryParticle(G4Electron::Electron());
}

G4bool G4eIonisation::IsApplicable(const G4ParticleDefinition& p) {
  return &p == G4Electron::Electron() || &p == G4Positron::Positron();
}

G4double G4eIonisation::MinPrimaryEnergy(const G4ParticleDefinition*, const G4Material*,
                                         G4double cut) {
  // The slower of two outgoing electrons counts as the delta ray, so an electron can give at most
  // half its energy and needs twice the cut (2 MeV for a 1 MeV cut). A positron can give all of
  // it. This reads isElectron, so InitialiseEnergyLossProcess must run first.
  return isElectron ? 2. * cut : cut;
}

void G4eIonisation::InitialiseEnergyLossProcess(const G4ParticleDefinition* part,
                                                const G4ParticleDefinition*) {
  isElectron = part == G4Electron::Electron();
  if (FluctModel() == nullptr) SetFluctModel(new G4UniversalFluctuation);
  if (EmModel(0) == nullptr) SetEmModel(new G4MollerBhabhaModel(part));
  const G4EmParameters* parameters = G4EmParameters::Instance();
  // Two edges give a single interval, covered by model slot 0.
  detail::AddModelsAlongEnergy(*this, {parameters->MinKinEnergy(), parameters->MaxKinEnergy()});
}

void G4eIonisation::ProcessDescription(std::ostream& out) const {
  out << "  Ionisation of e+ and e-: continuous loss below the delta-ray threshold (Berger-Seltzer)"
         " and Moller/Bhabha delta rays above it.\n";
  G4VEnergyLossProcess::ProcessDescription(out);
}
