/*
 * Builds the final state of nuclear mu- capture: a neutrino, a few evaporated neutrons and at most
 * one proton, photons and the residual nucleus. Neutron and proton counts come from the
 * per-element yields. The excited mass needed to emit them is then built backwards from the final
 * nucleus. The draw repeats until that mass lies between the captured nucleus' ground state and
 * the available energy less 1 MeV. The atom's rest mass is split into the neutrino and the excited
 * nucleus, each nucleon leaves the recoiling nucleus in turn, and EmitPhotons takes the rest. All
 * secondaries share one sampled decay time.
 */
#include "detail/MuonMinusCaptureModel.hh"

#include <cmath>
#include <ostream>

#include "G4DynamicParticle.hh"
#include "G4HadProjectile.hh"
#include "G4MuonMinus.hh"
#include "G4NeutrinoMu.hh"
#include "G4Neutron.hh"
#include "G4Nucleus.hh"
#include "G4PhysicalConstants.hh"
#include "G4Poisson.hh"
#include "G4Proton.hh"
#include "G4RandomDirection.hh"
#include "G4SystemOfUnits.hh"
#include "Randomize.hh"
#include "detail/MuonCaptureData.hh"
#include "detail/MuonMinusBoundDecay.hh"
#include "detail/NuclearDeexcitation.hh"

namespace detail {

namespace {

// Size of the emissions array: at most kMaxNeutrons neutrons plus one proton.
constexpr G4int kMaxEmitted = 7;
constexpr G4int kMaxNeutrons = 6;
constexpr G4int kMaxTries = 50;
const G4double kEvaporationTemperature = 1.3 * MeV;
const G4double kTailFraction = 0.15;
const G4double kTailSlope = 8. * MeV;
const G4double kProtonTemperature = 2.0 * MeV;
const G4double kMeanGammaExcitation = 1.0 * MeV;
const G4double kMaxKinetic = 60. * MeV;

G4double SampleNeutronEnergy() {
  if (G4UniformRand() < kTailFraction) {
    // A kTailFraction share of neutrons comes from an exponential tail with mean kTailSlope,
    // capped at kMaxKinetic; the rest comes from the evaporation spectrum.
    return std::min(-kTailSlope * std::log(1. - G4UniformRand()), kMaxKinetic);
  }
  return SampleEvaporationEnergy(kEvaporationTemperature, kMaxKinetic);
}

// One planned nucleon: its kind, its kinetic energy in the emitter's frame and the mass of the
// nucleus it leaves behind.
struct Emission {
  G4bool proton;
  G4double kinetic;
  G4double daughterMass;
};

}  // namespace

MuonMinusCaptureModel::MuonMinusCaptureModel() : G4HadronicInteraction("muMinusCapture") {}

G4HadFinalState* MuonMinusCaptureModel::ApplyYourself(const G4HadProjectile& aTrack,
                                                      G4Nucleus& targetNucleus) {
  theParticleChange.Clear();
  theParticleChange.SetStatusChange(stopAndKill);
  const G4int Z = targetNucleus.GetZ_asInt();
  const G4int A = targetNucleus.GetA_asInt();
  const G4double neutronMass = G4Neutron::Neutron()->GetPDGMass();
  const G4double protonMass = G4Proton::Proton()->GetPDGMass();
  // The muonic atom at rest, and the nucleus after mu- p -> nu n.
  const G4double initial =
      G4MuonMinus::MuonMinus()->GetPDGMass() - aTrack.GetBoundEnergy() + NucleusMass(Z, A);
  // The captured nucleus has one proton fewer than the target and the same A.
  const G4int capturedZ = Z - 1;

  Emission emissions[kMaxEmitted];
  G4int count = 0;
  G4int finalZ = capturedZ;
  G4int finalA = A;
  G4double excitedMass = 0.;
  for (G4int attempt = 0; attempt < kMaxTries; ++attempt) {
    G4int neutrons = std::min<G4int>(G4Poisson(MuonCaptureNeutronYield(Z)), kMaxNeutrons);
    G4int protons = G4UniformRand() < MuonCaptureProtonYield(Z) ? 1 : 0;
    // Keep a nucleus behind (at least one proton and A > Z).
    while (protons > 0 && capturedZ - protons < 1) --protons;
    while (neutrons > 0 && (A - neutrons - protons) <= (capturedZ - protons)) --neutrons;
    count = neutrons + protons;
    // On the last attempt no nucleons are planned; if even that fails the check, the fallback
    // below applies.
    if (attempt + 1 == kMaxTries) count = 0;
    // The proton occupies the slots after the neutrons, so count > neutrons means one proton
    // leaves and Z drops by one.
    finalZ = capturedZ - (count > neutrons ? 1 : 0);
    finalA = A - count;
    // Backwards from the final nucleus: each emitter's mass from its daughter's and the
    // particle's kinetic energy in the emitter's frame.
    // A free nucleon (capture on hydrogen) has no excited state to decay by photons.
    G4double mass = NucleusMass(finalZ, finalA);
    // Residual excitation drawn from an exponential with mean kMeanGammaExcitation, added to the
    // final ground state.
    if (finalA > 1) mass -= kMeanGammaExcitation * std::log(1. - G4UniformRand());
    for (G4int i = count - 1; i >= 0; --i) {
      // Slots from neutrons upward hold the proton, so in the forward emission loop the neutrons
      // leave first and the proton last.
      const G4bool proton = i >= neutrons;
      const G4double m = proton ? protonMass : neutronMass;
      // A proton gets the Coulomb barrier of the captured nucleus on top of its evaporation
      // energy.
      const G4double kinetic = proton ? ProtonBarrier(capturedZ, A) +
                                            SampleEvaporationEnergy(kProtonTemperature, kMaxKinetic)
                                      : SampleNeutronEnergy();
      emissions[i] = {proton, kinetic, mass};
      // Emitter mass from a two-body decay at rest: particle energy m + T plus daughter energy
      // sqrt(daughter^2 + T(T + 2m)), since both carry the same momentum.
      mass = m + kinetic + std::sqrt(mass * mass + kinetic * (kinetic + 2. * m));
    }
    excitedMass = mass;
    // The neutrino must be able to carry what is left (at least 1 MeV).
    if (excitedMass >= NucleusMass(capturedZ, A) && excitedMass < initial - 1. * MeV) break;
    // Marks a failed attempt so that running out of tries reaches the fallback.
    count = -1;
  }
  // Fallback: no nucleons, and the captured nucleus left in its ground state.
  if (count < 0) {
    count = 0;
    finalZ = capturedZ;
    finalA = A;
    excitedMass = NucleusMass(capturedZ, A);
  }

  // mu- (atom at rest) -> nu + excited nucleus.
  G4LorentzVector nucleus(0., 0., 0., initial);
  // The neutrino is massless, and nucleus becomes the recoiling excited nucleus.
  const G4LorentzVector neutrino = EmitIsotropically(nucleus, 0., excitedMass);
  NuclearDeexcitation::Add(G4NeutrinoMu::NeutrinoMu(), neutrino, theParticleChange);
  for (G4int i = 0; i < count; ++i) {
    const Emission& emission = emissions[i];
    const G4ParticleDefinition* particle =
        emission.proton ? static_cast<const G4ParticleDefinition*>(G4Proton::Proton())
                        : G4Neutron::Neutron();
    // Each emission replaces nucleus with a daughter of the mass planned for that step, so the
    // masses chain down to finalZ, finalA.
    NuclearDeexcitation::Add(
        particle, EmitIsotropically(nucleus, particle->GetPDGMass(), emission.daughterMass),
        theParticleChange);
  }
  NuclearDeexcitation::EmitPhotons(finalZ, finalA, nucleus, theParticleChange);
  SetSecondaryTimes(theParticleChange, SampleMuonicAtomDecayTime(Z));
  return &theParticleChange;
}

void MuonMinusCaptureModel::ModelDescription(std::ostream& outFile) const {
  outFile << GetModelName()
          << ": mu- capture with the measured neutron and proton yields per element.\n";
}

}  // namespace detail
