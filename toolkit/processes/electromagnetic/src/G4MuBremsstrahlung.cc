/*
 * Energy-loss process for muon bremsstrahlung: it emits photons as secondaries, is not flagged as
 * ionisation, and uses one model across the whole energy range.
 */
#include "G4MuBremsstrahlung.hh"

#include <ostream>

#include "G4EmParameters.hh"
#include "G4EmProcessSubType.hh"
#include "G4Gamma.hh"
#include "G4MuBremsstrahlungModel.hh"
#include "G4MuonMinus.hh"
#include "G4MuonPlus.hh"
#include "detail/ModelsAlongEnergy.hh"

G4MuBremsstrahlung::G4MuBremsstrahlung(const G4String& processName)
    : G4VEnergyLossProcess(processName) {
  SetProcessSubType(fBremsstrahlung);
  SetSecondaryParticle(G4Gamma::Gamma());
  SetIonisation(false);
}

G4bool G4MuBremsstrahlung::IsApplicable(const G4ParticleDefinition& p) {
  // Compares by pointer identity, so only the two muon singletons qualify.
  return &p == G4MuonPlus::MuonPlus() || &p == G4MuonMinus::MuonMinus();
}

void G4MuBremsstrahlung::InitialiseEnergyLossProcess(const G4ParticleDefinition* part,
                                                     const G4ParticleDefinition*) {
  // A model set before initialisation is kept; the default is created only for an empty slot.
  if (EmModel(0) == nullptr) SetEmModel(new G4MuBremsstrahlungModel(part));
  const G4EmParameters* parameters = G4EmParameters::Instance();
  // A single range from the global minimum to the maximum kinetic energy covers slot 0.
  detail::AddModelsAlongEnergy(*this, {parameters->MinKinEnergy(), parameters->MaxKinEnergy()});
}

void G4MuBremsstrahlung::ProcessDescription(std::ostream& out) const {
  out << "  Bremsstrahlung of muons (Kelner-Kokoulin-Petrukhin), from 1 GeV.\n";
  G4VEnergyLossProcess::ProcessDescription(out);
}
