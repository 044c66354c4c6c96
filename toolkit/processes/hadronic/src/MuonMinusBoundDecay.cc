/*
 * Simulates decay in orbit of a bound mu-. It first decides, from the share of the bound decay
 * rate in the total rate, whether the muon decays at all. If it does not, the state returns with
 * the projectile alive. On decay the muon gets a 1s momentum, and its effective mass W follows
 * from energy conservation with the recoiling nucleus. The muon's decay table decays it at that
 * mass, the products are boosted with the muon's velocity, and the nucleus is added. All
 * secondaries then share one sampled decay time and the projectile is killed.
 */
#include "detail/MuonMinusBoundDecay.hh"

#include <cmath>
#include <ostream>

#include "G4DecayProducts.hh"
#include "G4DecayTable.hh"
#include "G4DynamicParticle.hh"
#include "G4HadProjectile.hh"
#include "G4MuonMinus.hh"
#include "G4Nucleus.hh"
#include "G4RandomDirection.hh"
#include "G4VDecayChannel.hh"
#include "Randomize.hh"
#include "detail/MesicAtom.hh"
#include "detail/MuonCaptureData.hh"
#include "detail/NuclearDeexcitation.hh"

namespace detail {

// Gives every secondary already in the state the same time, so it must be called after all
// secondaries are added.
void SetSecondaryTimes(G4HadFinalState& state, G4double time) {
  for (std::size_t i = 0; i < state.GetNumberOfSecondaries(); ++i) {
    state.GetSecondary(i)->SetTime(time);
  }
}

MuonMinusBoundDecay::MuonMinusBoundDecay() : G4HadronicInteraction("muMinusBoundDecay") {}

G4HadFinalState* MuonMinusBoundDecay::ApplyYourself(const G4HadProjectile& aTrack,
                                                    G4Nucleus& targetNucleus) {
  theParticleChange.Clear();
  theParticleChange.SetStatusChange(isAlive);
  const G4int Z = targetNucleus.GetZ_asInt();
  const G4int A = targetNucleus.GetA_asInt();
  const G4double decayRate = MuonBoundDecayRate(Z);
  // Decay is chosen with probability decayRate / (decayRate + captureRate); otherwise the empty
  // state is returned.
  if (G4UniformRand() * (decayRate + MuonCaptureRate(Z)) >= decayRate) return &theParticleChange;

  const G4ParticleDefinition* muon = G4MuonMinus::MuonMinus();
  G4DecayTable* table = muon->GetDecayTable();
  if (table == nullptr) return &theParticleChange;
  const G4double m = muon->GetPDGMass();
  const G4double binding = aTrack.GetBoundEnergy();
  const G4double M = NucleusMass(Z, A);
  const G4double reduced = m * M / (m + M);
  // The muon's 1s momentum; the nucleus takes the opposite one.
  const G4ThreeVector p = SampleBoundMomentum(reduced, binding) * G4RandomDirection();
  const G4double nucleusEnergy = std::sqrt(M * M + p.mag2());
  // Energy left for the muon is the atom's rest energy m - binding + M minus the energy of the
  // recoiling nucleus.
  const G4double muonEnergy = m - binding + M - nucleusEnergy;
  // Invariant mass of the off-shell muon, clamped at zero so the square root stays real.
  const G4double W = std::sqrt(std::max(muonEnergy * muonEnergy - p.mag2(), 0.));
  G4VDecayChannel* channel = table->SelectADecayChannel(W);
  G4DecayProducts* products = channel != nullptr ? channel->DecayIt(W) : nullptr;
  if (products == nullptr) return &theParticleChange;
  // beta = p/E is the bound muon's velocity, which boosts the products out of its rest frame.
  const G4ThreeVector beta = p / muonEnergy;
  products->Boost(beta.x(), beta.y(), beta.z());
  while (products->entries() > 0) theParticleChange.AddSecondary(products->PopProducts());
  delete products;
  NuclearDeexcitation::Add(NucleusDefinition(Z, A), G4LorentzVector(-p, nucleusEnergy),
                           theParticleChange);
  SetSecondaryTimes(theParticleChange, SampleMuonicAtomDecayTime(Z));
  theParticleChange.SetStatusChange(stopAndKill);
  return &theParticleChange;
}

void MuonMinusBoundDecay::ModelDescription(std::ostream& outFile) const {
  outFile << GetModelName() << ": decay in orbit of a mu- bound in a muonic atom.\n";
}

}  // namespace detail
