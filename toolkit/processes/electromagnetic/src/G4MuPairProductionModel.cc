/*
 * Binds the radiative-loss base model, with a 1 GeV lower limit, to the muon pair cross section
 * built per material from the particle mass. It bounds transfers by the pair threshold and the
 * kinematic maximum. SampleSecondaries passes the couple's spectrum and cross section to a pair
 * sampler, turns the sampled final state into an electron and a positron, and proposes the
 * primary's new energy and direction.
 */
#include "G4MuPairProductionModel.hh"

#include <algorithm>

#include "G4DynamicParticle.hh"
#include "G4Electron.hh"
#include "G4Positron.hh"
#include "G4SystemOfUnits.hh"
#include "Randomize.hh"
#include "detail/MuonPairSampler.hh"

G4MuPairProductionModel::G4MuPairProductionModel(const G4ParticleDefinition* p, const G4String& nam)
    : detail::RadiativeLossModel<detail::MuonPairCrossSection>(nam, 1. * GeV) {
  fParticle = p;
}

std::unique_ptr<detail::MuonPairCrossSection> G4MuPairProductionModel::MakeCrossSection(
    const G4Material& material, const G4ParticleDefinition& particle) const {
  return std::make_unique<detail::MuonPairCrossSection>(material, particle.GetPDGMass());
}

G4double G4MuPairProductionModel::LowestTransfer(const detail::MuonPairCrossSection& xs,
                                                 G4double cut) const {
  // A pair can only be produced above its threshold energy, so the lower bound is the larger of
  // the cut and MinPairEnergy.
  return std::max(cut, xs.MinPairEnergy());
}

G4double G4MuPairProductionModel::HighestTransfer(const detail::MuonPairCrossSection& xs,
                                                  G4double kineticEnergy) const {
  // The cross section gives the kinematic maximum transfer for this kinetic energy.
  return xs.MaxPairEnergy(kineticEnergy);
}

void G4MuPairProductionModel::SampleSecondaries(std::vector<G4DynamicParticle*>* secondaries,
                                                const G4MaterialCutsCouple* couple,
                                                const G4DynamicParticle* dp, G4double, G4double) {
  const G4double kineticEnergy = dp->GetKineticEnergy();
  // Below the model's emission range, nothing is produced and the primary is left unchanged.
  if (!Emits(kineticEnergy)) return;
  const detail::MuonPairSampler sampler(SpectrumOfCouple(couple), CrossSectionOfCouple(couple));
  const detail::PairFinalState state =
      sampler(kineticEnergy, dp->GetMomentumDirection(), *G4Random::getTheEngine());
  // If neither lepton has positive energy, including NaN results, no secondaries are added and the
  // primary is not changed.
  if (!(state.electronEnergy > 0. || state.positronEnergy > 0.)) return;
  // The electron is pushed first and the positron second.
  secondaries->push_back(
      new G4DynamicParticle(G4Electron::Electron(), state.electronDirection, state.electronEnergy));
  secondaries->push_back(
      new G4DynamicParticle(G4Positron::Positron(), state.positronDirection, state.positronEnergy));
  // The primary's proposed state comes from the sampler, not from subtracting the lepton energies
  // here.
  fParticleChange->SetProposedKineticEnergy(state.primaryKineticEnergy);
  fParticleChange->ProposeMomentumDirection(state.primaryDirection);
}
