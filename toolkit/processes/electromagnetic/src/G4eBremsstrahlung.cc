/*
 * Defines the bremsstrahlung energy-loss process for electrons and positrons, which emits gamma
 * secondaries and is marked as not being ionisation. During initialisation, it installs a default
 * bremsstrahlung model unless one was already set. It then spreads models over the energy range
 * taken from the global EM parameters.
 */
#include "G4eBremsstrahlung.hh"

#include <ostream>

#include "G4Electron.hh"
#include "G4EmParameters.hh"
#include "G4EmProcessSubType.hh"
#include "G4Gamma.hh"
#include "G4Positron.hh"
#include "detail/ElectronBremsModel.hh"
#include "detail/ModelsAlongEnergy.hh"

G4eBremsstrahlung::G4eBremsstrahlung(const G4String& name) : G4VEnergyLossProcess(name) {
  SetProcessSubType(fBremsstrahlung);
  SetSecondaryParticle(G4Gamma::Gamma());
  SetIonisation(false);
}

G4bool G4eBremsstrahlung::IsApplicable(const G4ParticleDefinition& p) {
  return &p == G4Electron::Electron() || &p == G4Positron::Positron();
}

void G4eBremsstrahlung::InitialiseEnergyLossProcess(const G4ParticleDefinition*,
                                                    const G4ParticleDefinition*) {
  // A model that a user has already put in slot 0 is kept.
  if (EmModel(0) == nullptr) SetEmModel(new detail::ElectronBremsModel);
  const G4EmParameters* parameters = G4EmParameters::Instance();
  detail::AddModelsAlongEnergy(*this, {parameters->MinKinEnergy(), parameters->MaxKinEnergy()});
}

void G4eBremsstrahlung::ProcessDescription(std::ostream& out) const {
  out << "  Bremsstrahlung of e+ and e-: radiative loss below the photon production threshold,"
         " photons above it (Koch-Motz 3BN with Tsai's screening and Coulomb correction).\n";
  G4VEnergyLossProcess::ProcessDescription(out);
}
