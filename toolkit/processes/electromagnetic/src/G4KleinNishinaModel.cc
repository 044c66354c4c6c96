/*
 * Compton scattering model: cross sections and final states per atom come from a scattering
 * function per element, looked up by Z. SampleSecondaries picks a target element for the material,
 * samples the outgoing photon and the recoil electron, and writes the result through the particle
 * change fetched in Initialise. A photon or electron at or below 100 eV is not followed; its
 * energy goes into the local deposit instead.
 */
#include "G4KleinNishinaModel.hh"

#include "G4DynamicParticle.hh"
#include "G4Electron.hh"
#include "G4ParticleChangeForGamma.hh"
#include "G4SystemOfUnits.hh"
#include "Randomize.hh"
#include "detail/ComptonCrossSection.hh"
#include "detail/ComptonSampler.hh"

namespace {
// Below this a scattered photon or a recoil electron is not followed but deposited, as in
// Geant4's Klein-Nishina models.
const G4double kLowestSecondaryEnergy = 100. * eV;
}  // namespace

// The builder function is handed to the lookup table, which supplies the scattering function for
// each Z.
G4KleinNishinaModel::G4KleinNishinaModel(const G4String& nam)
    : G4VEmModel(nam), fScatteringFunctions(&detail::BuildComptonScatteringFunction) {}

void G4KleinNishinaModel::Initialise(const G4ParticleDefinition* particle,
                                     const G4DataVector& cuts) {
  detail::CheckPhotonDataCoverage("G4KleinNishinaModel::Initialise()");
  // Must run before SampleSecondaries, which writes through this pointer.
  fParticleChange = GetParticleChangeForGamma();
  InitialiseElementSelectors(particle, cuts);
}

G4double G4KleinNishinaModel::ComputeCrossSectionPerAtom(const G4ParticleDefinition*,
                                                         G4double energy, G4double Z, G4double,
                                                         G4double, G4double) {
  // Zero for an element without a scattering function, or for a non-positive energy.
  const detail::ComptonScatteringFunction* function = fScatteringFunctions.Find(Z);
  return function != nullptr && energy > 0.0 ? detail::ComptonCrossSectionPerAtom(*function, energy)
                                             : 0.0;
}

void G4KleinNishinaModel::SampleSecondaries(std::vector<G4DynamicParticle*>* secondaries,
                                            const G4MaterialCutsCouple* couple,
                                            const G4DynamicParticle* photon, G4double, G4double) {
  const G4double energy = photon->GetKineticEnergy();
  const G4Element* element = SelectRandomAtom(couple, photon->GetDefinition(), energy);
  const detail::ComptonScatteringFunction* function = fScatteringFunctions.Find(element->GetZ());
  // With no function for this element, the photon is left as it was.
  if (function == nullptr) return;
  const detail::ComptonFinalState state = detail::ComptonSampler(
      *function, energy, photon->GetMomentumDirection())(*G4Random::getTheEngine());
  G4double deposit = 0.0;
  // Example: a recoil electron of 120 eV is produced, while one of 80 eV is deposited. A photon of
  // 80 eV is stopped and its energy added to the deposit, so the total energy is kept.
  if (state.photon.kineticEnergy > kLowestSecondaryEnergy) {
    fParticleChange->SetProposedKineticEnergy(state.photon.kineticEnergy);
    fParticleChange->ProposeMomentumDirection(state.photon.direction);
  } else {
    fParticleChange->SetProposedKineticEnergy(0.0);
    fParticleChange->ProposeTrackStatus(fStopAndKill);
    deposit += state.photon.kineticEnergy;
  }
  if (state.electron.kineticEnergy > kLowestSecondaryEnergy) {
    secondaries->push_back(new G4DynamicParticle(G4Electron::Electron(), state.electron.direction,
                                                 state.electron.kineticEnergy));
  } else {
    deposit += state.electron.kineticEnergy;
  }
  fParticleChange->ProposeLocalEnergyDeposit(deposit);
}
