/*
 * Annihilation of a positron with an atomic electron into two photons. The cross section is
 * computed per electron and scaled by Z per atom or by the electron density per volume. Sampling
 * takes the photon pair from AnnihilationSampler, hands it to the caller and stops the positron.
 * Initialise must run before SampleSecondaries, since it fetches the particle change that
 * SampleSecondaries writes.
 */
#include "G4eeToTwoGammaModel.hh"

#include <algorithm>

#include "G4DynamicParticle.hh"
#include "G4Gamma.hh"
#include "G4Material.hh"
#include "G4ParticleChangeForGamma.hh"
#include "G4SystemOfUnits.hh"
#include "Randomize.hh"
#include "detail/AnnihilationSampler.hh"

namespace {
// The cross section grows as 1/beta towards rest; it is taken at this energy below it.
const G4double kLowestEnergy = 1. * eV;
}  // namespace

G4eeToTwoGammaModel::G4eeToTwoGammaModel(const G4ParticleDefinition*, const G4String& nam)
    : G4VEmModel(nam) {}

void G4eeToTwoGammaModel::Initialise(const G4ParticleDefinition*, const G4DataVector&) {
  fParticleChange = GetParticleChangeForGamma();
}

G4double G4eeToTwoGammaModel::ComputeCrossSectionPerElectron(G4double kineticEnergy) {
  // The clamp keeps the value finite for a positron with zero kinetic energy, as in annihilation
  // at rest.
  return detail::HeitlerCrossSectionPerElectron(std::max(kineticEnergy, kLowestEnergy));
}

G4double G4eeToTwoGammaModel::ComputeCrossSectionPerAtom(const G4ParticleDefinition*,
                                                         G4double kineticEnergy, G4double Z,
                                                         G4double, G4double, G4double) {
  // Each of the Z atomic electrons is a target.
  return Z * ComputeCrossSectionPerElectron(kineticEnergy);
}

G4double G4eeToTwoGammaModel::CrossSectionPerVolume(const G4Material* material,
                                                    const G4ParticleDefinition*,
                                                    G4double kineticEnergy, G4double, G4double) {
  return material->GetElectronDensity() * ComputeCrossSectionPerElectron(kineticEnergy);
}

void G4eeToTwoGammaModel::SampleSecondaries(std::vector<G4DynamicParticle*>* secondaries,
                                            const G4MaterialCutsCouple*,
                                            const G4DynamicParticle* positron, G4double, G4double) {
  // Draws from the global engine; only the positron's kinetic energy and direction are used, and
  // the couple and cut arguments are ignored.
  const detail::AnnihilationFinalState state = detail::AnnihilationSampler(
      positron->GetKineticEnergy(), positron->GetMomentumDirection())(*G4Random::getTheEngine());
  for (const detail::EmSecondary& photon : {state.photon1, state.photon2}) {
    // The new particles are allocated here and passed to the caller through the vector.
    secondaries->push_back(
        new G4DynamicParticle(G4Gamma::Gamma(), photon.direction, photon.kineticEnergy));
  }
  // The positron is fully consumed: no kinetic energy is left and the track is killed.
  fParticleChange->SetProposedKineticEnergy(0.0);
  fParticleChange->ProposeTrackStatus(fStopAndKill);
}
