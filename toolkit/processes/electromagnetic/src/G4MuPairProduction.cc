/*
 * Energy-loss process for direct e+e− pair production by muons. Its secondary particle is the
 * positron, it is not flagged as ionisation, and one model covers the full global energy range.
 */
#include "G4MuPairProduction.hh"

#include <ostream>

#include "G4EmParameters.hh"
#include "G4EmProcessSubType.hh"
#include "G4MuPairProductionModel.hh"
#include "G4MuonMinus.hh"
#include "G4MuonPlus.hh"
#include "G4Positron.hh"
#include "detail/ModelsAlongEnergy.hh"

G4MuPairProduction::G4MuPairProduction(const G4String& processName)
    : G4VEnergyLossProcess(processName) {
  SetProcessSubType(fPairProdByCharged);
  SetSecondaryParticle(G4Positron::Positron());
  SetIonisation(false);
}

G4bool G4MuPairProduction::IsApplicable(const G4ParticleDefinition& p) {
  // Pointer identity: only the muon singletons are accepted.
  return &p == G4MuonPlus::MuonPlus() || &p == G4MuonMinus::MuonMinus();
}

void G4MuPairProduction::InitialiseEnergyLossProcess(const G4ParticleDefinition* part,
                                                     const G4ParticleDefinition*) {
  // Keeps a model set earlier; otherwise creates the pair model for this particle.
  if (EmModel(0) == nullptr) SetEmModel(new G4MuPairProductionModel(part));
  const G4EmParameters* parameters = G4EmParameters::Instance();
  // One range, from the global minimum to the maximum kinetic energy.
  detail::AddModelsAlongEnergy(*this, {parameters->MinKinEnergy(), parameters->MaxKinEnergy()});
}

void G4MuPairProduction::ProcessDescription(std::ostream& out) const {
  out << "  Direct e+e- pair production by muons (Kokoulin-Petrukhin), from 1 GeV.\n";
  G4VEnergyLossProcess::ProcessDescription(out);
}
