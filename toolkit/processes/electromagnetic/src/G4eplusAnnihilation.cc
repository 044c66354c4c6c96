/*
 * Positron annihilation, acting in flight through the discrete-process machinery and at rest. At
 * rest it gives zero as its interaction length, so a stopped positron annihilates at once.
 * AtRestDoIt then selects the model for the current material at zero energy, asks it for photons
 * and moves them into the particle change.
 */
#include "G4eplusAnnihilation.hh"

#include <ostream>

#include "G4EmProcessSubType.hh"
#include "G4Gamma.hh"
#include "G4Positron.hh"
#include "G4Track.hh"
#include "G4VEmModel.hh"
#include "G4eeToTwoGammaModel.hh"
#include "detail/ModelsAlongEnergy.hh"

G4eplusAnnihilation::G4eplusAnnihilation(const G4String& name) : G4VEmProcess(name) {
  // Without this flag the at-rest branch would never be called.
  enableAtRestDoIt = true;
  SetCrossSectionType(fEmDecreasing);
  SetSecondaryParticle(G4Gamma::Gamma());
  SetProcessSubType(fAnnihilation);
}

G4bool G4eplusAnnihilation::IsApplicable(const G4ParticleDefinition& p) {
  return &p == G4Positron::Positron();
}

void G4eplusAnnihilation::InitialiseProcess(const G4ParticleDefinition*) {
  detail::AddDefaultModel<G4eeToTwoGammaModel>(*this);
}

G4double G4eplusAnnihilation::AtRestGetPhysicalInteractionLength(const G4Track&,
                                                                 G4ForceCondition* condition) {
  *condition = NotForced;
  // Zero length: the at-rest interaction happens as soon as the positron stops.
  return 0.0;
}

G4VParticleChange* G4eplusAnnihilation::AtRestDoIt(const G4Track& track, const G4Step&) {
  fParticleChange.InitializeForPostStep(track);
  // Must come before the couple index is read on the next line.
  DefineMaterial(track.GetMaterialCutsCouple());
  G4VEmModel* model = SelectModelForMaterial(0.0, CurrentMaterialCutsCoupleIndex());
  // The buffer is reused across calls, so pointers from the previous annihilation are dropped
  // before sampling.
  secParticles.clear();
  model->SampleSecondaries(&secParticles, MaterialCutsCouple(), track.GetDynamicParticle());
  for (G4DynamicParticle* photon : secParticles) fParticleChange.AddSecondary(photon);
  return &fParticleChange;
}

void G4eplusAnnihilation::ProcessDescription(std::ostream& out) const {
  out << "  Positron annihilation into two photons, in flight and at rest.\n";
  G4VEmProcess::ProcessDescription(out);
}
