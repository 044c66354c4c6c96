/*
 * Photoelectric model that always absorbs the photon. It picks an element by partial cross
 * section, looks up that element's shell data and samples a photoelectron and a local deposit from
 * it. Elements without shell data get a zero cross section and, if still selected, the whole
 * photon energy is deposited locally.
 */
#include "G4PEEffectFluoModel.hh"

#include "G4DynamicParticle.hh"
#include "G4Electron.hh"
#include "G4ParticleChangeForGamma.hh"
#include "Randomize.hh"
#include "detail/PhotoElectricSampler.hh"

G4PEEffectFluoModel::G4PEEffectFluoModel(const G4String& nam)
    : G4VEmModel(nam), fShells(&detail::BuildPhotoElectricShells) {}

void G4PEEffectFluoModel::Initialise(const G4ParticleDefinition*, const G4DataVector&) {
  // Checks photon data coverage before the particle change is fetched.
  detail::CheckPhotonDataCoverage("G4PEEffectFluoModel::Initialise()");
  fParticleChange = GetParticleChangeForGamma();
}

G4double G4PEEffectFluoModel::ComputeCrossSectionPerAtom(const G4ParticleDefinition*,
                                                         G4double energy, G4double Z, G4double,
                                                         G4double, G4double) {
  // Z is rounded to the nearest integer for the data lookup.
  return fShells.Find(Z) != nullptr ? detail::PhotoElectricCrossSectionPerAtom(G4lrint(Z), energy)
                                    : 0.0;
}

void G4PEEffectFluoModel::SampleSecondaries(std::vector<G4DynamicParticle*>* secondaries,
                                            const G4MaterialCutsCouple* couple,
                                            const G4DynamicParticle* photon, G4double, G4double) {
  const G4double energy = photon->GetKineticEnergy();
  // The cross section has edges: the element is chosen from exact partial cross sections.
  const G4Element* element =
      SelectRandomAtom(couple->GetMaterial(), photon->GetDefinition(), energy);
  // The photon is stopped and killed before the shell lookup, so both branches below end the
  // photon.
  fParticleChange->SetProposedKineticEnergy(0.0);
  fParticleChange->ProposeTrackStatus(fStopAndKill);
  const detail::PhotoElectricShells* shells = fShells.Find(element->GetZ());
  if (shells == nullptr) {
    // Without shell data, no electron is made and all of the energy stays local.
    fParticleChange->ProposeLocalEnergyDeposit(energy);
    return;
  }
  const detail::PhotoElectricFinalState state = detail::PhotoElectricSampler(
      *shells, energy, photon->GetMomentumDirection())(*G4Random::getTheEngine());
  // The electron is added only when it carries energy; otherwise the whole balance is in
  // localDeposit.
  if (state.electron.kineticEnergy > 0.0) {
    secondaries->push_back(new G4DynamicParticle(G4Electron::Electron(), state.electron.direction,
                                                 state.electron.kineticEnergy));
  }
  fParticleChange->ProposeLocalEnergyDeposit(state.localDeposit);
}
