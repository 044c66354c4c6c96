/*
 * Gives photon conversion into an electron-positron pair, both as per-atom cross sections and as
 * sampled final states. Both draw on per-element data that fElements holds, built by BuildElement
 * for each Z. Initialise has to run before SampleSecondaries, because it sets fParticleChange and
 * the element selectors that SelectRandomAtom uses. An interaction picks a target element in the
 * couple and asks the sampler for the lepton and recoil kinematics. It then emits the electron and
 * positron as secondaries, deposits the recoil energy locally and stops the photon.
 */
#include "G4BetheHeitlerModel.hh"

#include "G4DynamicParticle.hh"
#include "G4Electron.hh"
#include "G4NistManager.hh"
#include "G4ParticleChangeForGamma.hh"
#include "G4PhysicalConstants.hh"
#include "G4Positron.hh"
#include "Randomize.hh"
#include "detail/BetheHeitlerSampler.hh"
#include "detail/PairCorrections.hh"
#include "detail/PairProductionCrossSection.hh"

namespace {

// The recoiling atom has the NIST mean atomic mass of the element.
detail::BetheHeitlerElement BuildElement(G4int Z) {
  return detail::BuildBetheHeitlerElement(Z,
                                          G4NistManager::Instance()->GetAtomicMassAmu(Z) * amu_c2);
}

}  // namespace

G4BetheHeitlerModel::G4BetheHeitlerModel(const G4ParticleDefinition*, const G4String& nam)
    : G4VEmModel(nam), fElements(&BuildElement) {}

void G4BetheHeitlerModel::Initialise(const G4ParticleDefinition* particle,
                                     const G4DataVector& cuts) {
  detail::CheckPhotonDataCoverage("G4BetheHeitlerModel::Initialise()");
  fParticleChange = GetParticleChangeForGamma();
  InitialiseElementSelectors(particle, cuts);
}

G4double G4BetheHeitlerModel::ComputeCrossSectionPerAtom(const G4ParticleDefinition*,
                                                         G4double energy, G4double Z, G4double,
                                                         G4double, G4double) {
  const detail::BetheHeitlerElement* element = fElements.Find(Z);
  // An element without data gives a zero cross section.
  return element != nullptr ? detail::PairProductionCrossSectionPerAtom(*element, energy).Total()
                            : 0.0;
}

void G4BetheHeitlerModel::SampleSecondaries(std::vector<G4DynamicParticle*>* secondaries,
                                            const G4MaterialCutsCouple* couple,
                                            const G4DynamicParticle* photon, G4double, G4double) {
  const G4double energy = photon->GetKineticEnergy();
  // Below the pair threshold 2 m_e c^2, about 1.022 MeV, nothing is produced and no change is
  // proposed for the photon.
  if (energy <= 2.0 * electron_mass_c2) return;
  const G4Element* target = SelectRandomAtom(couple, photon->GetDefinition(), energy);
  const detail::BetheHeitlerElement* element = fElements.Find(target->GetZ());
  // An element without data yields no interaction, matching its zero cross section in
  // ComputeCrossSectionPerAtom.
  if (element == nullptr) return;
  // The sampler is built for this element, energy and direction, then called once with the global
  // random engine.
  const detail::PairFinalState state =
      detail::BetheHeitlerSampler(*element, detail::PairCorrections::Instance(), energy,
                                  photon->GetMomentumDirection())(*G4Random::getTheEngine());
  secondaries->push_back(new G4DynamicParticle(G4Electron::Electron(), state.electron.direction,
                                               state.electron.kineticEnergy));
  secondaries->push_back(new G4DynamicParticle(G4Positron::Positron(), state.positron.direction,
                                               state.positron.kineticEnergy));
  // The photon is absorbed, its energy going to the pair and to the recoiling atom.
  fParticleChange->ProposeLocalEnergyDeposit(state.recoilEnergy);
  fParticleChange->SetProposedKineticEnergy(0.0);
  fParticleChange->ProposeTrackStatus(fStopAndKill);
}
