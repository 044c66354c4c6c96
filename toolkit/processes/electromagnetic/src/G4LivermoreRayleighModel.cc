/*
 * Rayleigh scattering model: the cross section depends on the element's Z, and sampling uses a
 * form factor per element to draw a new photon direction. The photon keeps its energy and no
 * secondaries are made, so only the direction in the particle change is set.
 */
#include "G4LivermoreRayleighModel.hh"

#include "G4DynamicParticle.hh"
#include "G4ParticleChangeForGamma.hh"
#include "Randomize.hh"
#include "detail/RayleighSampler.hh"

G4LivermoreRayleighModel::G4LivermoreRayleighModel()
    : G4VEmModel("LivermoreRayleigh"), fFormFactors(&detail::BuildRayleighFormFactor) {}

void G4LivermoreRayleighModel::Initialise(const G4ParticleDefinition* particle,
                                          const G4DataVector& cuts) {
  detail::CheckPhotonDataCoverage("G4LivermoreRayleighModel::Initialise()");
  fParticleChange = GetParticleChangeForGamma();
  InitialiseElementSelectors(particle, cuts);
}

G4double G4LivermoreRayleighModel::ComputeCrossSectionPerAtom(const G4ParticleDefinition*,
                                                              G4double energy, G4double Z, G4double,
                                                              G4double, G4double) {
  // The form-factor lookup only gates the result: the cross section itself uses Z rounded to the
  // nearest integer, and an element without a form factor gives zero.
  return fFormFactors.Find(Z) != nullptr ? detail::RayleighCrossSectionPerAtom(G4lrint(Z), energy)
                                         : 0.0;
}

void G4LivermoreRayleighModel::SampleSecondaries(std::vector<G4DynamicParticle*>*,
                                                 const G4MaterialCutsCouple* couple,
                                                 const G4DynamicParticle* photon, G4double,
                                                 G4double) {
  const G4double energy = photon->GetKineticEnergy();
  const G4Element* element = SelectRandomAtom(couple, photon->GetDefinition(), energy);
  const detail::RayleighFormFactor* formFactor = fFormFactors.Find(element->GetZ());
  // Without a form factor the photon continues unchanged.
  if (formFactor == nullptr) return;
  const detail::EmSecondary scattered = detail::RayleighSampler(
      *formFactor, energy, photon->GetMomentumDirection())(*G4Random::getTheEngine());
  fParticleChange->ProposeMomentumDirection(scattered.direction);
}
