/*
 * Low-energy pion-nucleus inelastic model. ApplyYourself chooses one of three channels: absorption
 * on a nucleon pair, charge exchange, or quasi-free scattering. The choice uses the
 * energy-dependent absorption fraction and ChargeExchangeFraction; on hydrogen only pi- charge
 * exchange is possible. Absorb and Knockout fix the charges of the outgoing particles and of the
 * residual nucleus. TwoBodyWithResidual then samples a hole excitation, gets the kinematics from
 * QuasiFreeKnockout, and adds both particles and the de-excited residual to the final state. When
 * no channel gives a final state, the pion carries on unchanged.
 */
#include "detail/PionNucleusInelasticModel.hh"

#include <cmath>
#include <ostream>

#include "G4HadFinalState.hh"
#include "G4HadProjectile.hh"
#include "G4Neutron.hh"
#include "G4Nucleus.hh"
#include "G4ParticleDefinition.hh"
#include "G4PionMinus.hh"
#include "G4PionPlus.hh"
#include "G4PionZero.hh"
#include "G4Proton.hh"
#include "G4SystemOfUnits.hh"
#include "Randomize.hh"
#include "detail/NuclearDeexcitation.hh"
#include "detail/PionNucleusCrossSection.hh"
#include "detail/QuasiFreeKnockout.hh"

namespace detail {

namespace {

constexpr G4int kMaxTries = 20;
constexpr G4double kLikePairFraction = 0.2;
const G4double kMeanHoleExcitation = 5. * MeV;
const G4double kMaxHoleExcitation = 25. * MeV;

G4double SampleHoleExcitation() {
  for (G4int i = 0; i < kMaxTries; ++i) {
    // The excitation is drawn from an exponential with a 5 MeV mean and redrawn when it exceeds 25
    // MeV. If all 20 draws exceed 25 MeV, the hole is left unexcited.
    const G4double e = -kMeanHoleExcitation * std::log(1. - G4UniformRand());
    if (e < kMaxHoleExcitation) return e;
  }
  return 0.;
}

const G4ParticleDefinition* Nucleon(G4int charge) {
  return charge > 0 ? static_cast<const G4ParticleDefinition*>(G4Proton::Proton())
                    : G4Neutron::Neutron();
}

const G4ParticleDefinition* Pion(G4int charge) {
  if (charge > 0) return G4PionPlus::PionPlus();
  if (charge < 0) return G4PionMinus::PionMinus();
  return G4PionZero::PionZero();
}

// Final state: two particles, then the residual (Zr, Ar) de-excited.
G4bool TwoBodyWithResidual(const G4LorentzVector& total, G4int removed, G4int Zr, G4int Ar,
                           const G4ParticleDefinition* first, const G4ParticleDefinition* second,
                           G4bool pWave, G4HadFinalState& out) {
  // Rejects a residual with negative charge, more protons than nucleons, or two or more nucleons
  // that are all neutrons. Ar = 0 means there is no residual.
  if (Zr < 0 || Ar < Zr || (Ar > 0 && Zr == 0 && Ar > 1)) return false;
  for (G4int i = 0; i < kMaxTries; ++i) {
    // Each try draws a fresh excitation, so a draw that closes the channel can be followed by a
    // lighter one.
    const G4double residualMass = Ar > 0 ? NucleusMass(Zr, Ar) + SampleHoleExcitation() : 0.;
    KnockoutResult result;
    if (!QuasiFreeKnockout(total, removed, residualMass, first->GetPDGMass(), second->GetPDGMass(),
                           pWave, result)) {
      continue;
    }
    NuclearDeexcitation::Add(first, result.first, out);
    NuclearDeexcitation::Add(second, result.second, out);
    if (Ar > 0) NuclearDeexcitation::Deexcite(Zr, Ar, result.residual, out);
    return true;
  }
  return false;
}

}  // namespace

PionNucleusInelasticModel::PionNucleusInelasticModel()
    : G4HadronicInteraction("PionNucleusLowEnergy"), fRange("PionNucleusLowEnergy") {}

G4bool PionNucleusInelasticModel::Absorb(const G4LorentzVector& pion, G4int q, G4int Z, G4int A,
                                         G4HadFinalState& out) {
  if (A < 2) return false;
  const G4LorentzVector total = pion + G4LorentzVector(0., 0., 0., NucleusMass(Z, A));
  // The pair's charge: pn (1), or the like pair that the pion's charge can turn into nucleons.
  G4int pairCharge = 1;
  // The like pair is nn for pi+ and pp for pi-. Either way it absorbs into p n.
  const G4int likeCharge = q > 0 ? 0 : 2;
  const G4bool likePossible = likeCharge == 2 ? Z >= 2 : A - Z >= 2;
  // The like pair is chosen with probability 0.2. It is chosen every time when the nucleus lacks a
  // proton or a neutron, because pn is then impossible.
  if (likePossible && (G4UniformRand() < kLikePairFraction || Z < 1 || A - Z < 1)) {
    pairCharge = likeCharge;
  }
  if (pairCharge == 1 && (Z < 1 || A - Z < 1)) return false;
  const G4int outCharge = pairCharge + q;
  // Example: pi+ on pn gives outCharge 2, so two protons come out. pi- on pn gives 0, so two
  // neutrons.
  if (outCharge < 0 || outCharge > 2) return false;
  const G4ParticleDefinition* first = Nucleon(outCharge >= 1 ? 1 : 0);
  const G4ParticleDefinition* second = Nucleon(outCharge == 2 ? 1 : 0);
  // The residual loses the pair's charge and two nucleons. Absorption uses an isotropic split,
  // since pWave is false.
  return TwoBodyWithResidual(total, 2, Z - pairCharge, A - 2, first, second, false, out);
}

G4bool PionNucleusInelasticModel::Knockout(const G4LorentzVector& pion, G4int q, G4int qOut,
                                           G4int Z, G4int A, G4HadFinalState& out) {
  const G4LorentzVector total = pion + G4LorentzVector(0., 0., 0., NucleusMass(Z, A));
  // Charge exchange turns a neutron into a proton (pi+) or a proton into a neutron (pi-);
  // scattering strikes a proton with probability Z/A.
  G4int struckCharge;
  if (qOut != q) {
    struckCharge = q > 0 ? 0 : 1;
  } else {
    struckCharge = G4UniformRand() * A < Z ? 1 : 0;
  }
  // Gives up when the nucleus has no nucleon of the needed kind, for example charge exchange of a
  // pi+ on hydrogen.
  if ((struckCharge == 1 && Z < 1) || (struckCharge == 0 && A - Z < 1)) return false;
  // Charge is conserved. pi- charge exchange on a proton gives 1 - 1 - 0 = 0, a neutron. pi+ on a
  // neutron gives 0 + 1 - 0 = 1, a proton.
  const G4int nucleonCharge = struckCharge + q - qOut;
  // A free proton leaves no residual: removed is 0 and Zr = Ar = 0, so QuasiFreeKnockout adds no
  // Fermi motion.
  if (A == 1) {
    return TwoBodyWithResidual(total, 0, 0, 0, Pion(qOut), Nucleon(nucleonCharge), true, out);
  }
  return TwoBodyWithResidual(total, 1, Z - struckCharge, A - 1, Pion(qOut), Nucleon(nucleonCharge),
                             true, out);
}

G4HadFinalState* PionNucleusInelasticModel::ApplyYourself(const G4HadProjectile& aTrack,
                                                          G4Nucleus& targetNucleus) {
  theParticleChange.Clear();
  const G4double T = aTrack.GetKineticEnergy();
  fRange.Check(T);
  const G4int Z = targetNucleus.GetZ_asInt();
  const G4int A = targetNucleus.GetA_asInt();
  // Any projectile without positive charge is treated as a pi-.
  const G4int q = aTrack.GetDefinition()->GetPDGCharge() > 0. ? 1 : -1;
  const G4LorentzVector& pion = aTrack.Get4Momentum();

  G4bool made;
  if (A == 1) {
    // On hydrogen only pi- p to pi0 n is produced. pi+ p has no inelastic channel, which matches
    // its zero inelastic cross section.
    made = q < 0 && Knockout(pion, q, 0, Z, A, theParticleChange);
  } else {
    // A single uniform draw splits [0, 1) into absorption, then charge exchange, then quasi-free
    // scattering for the rest.
    const G4double draw = G4UniformRand();
    const G4double absorption = PionNucleusCrossSection::AbsorptionFraction(T);
    if (draw < absorption) {
      made = Absorb(pion, q, Z, A, theParticleChange);
    } else if (draw < absorption + PionNucleusCrossSection::ChargeExchangeFraction()) {
      made = Knockout(pion, q, 0, Z, A, theParticleChange);
    } else {
      made = Knockout(pion, q, q, Z, A, theParticleChange);
    }
  }
  if (!made) {
    // No channel is open (a very light target at low energy): the pion goes on.
    theParticleChange.Clear();
    theParticleChange.SetStatusChange(isAlive);
    theParticleChange.SetEnergyChange(T);
    theParticleChange.SetMomentumChange(pion.vect().unit());
    return &theParticleChange;
  }
  // Any channel that succeeds replaces the pion with its products.
  theParticleChange.SetStatusChange(stopAndKill);
  return &theParticleChange;
}

void PionNucleusInelasticModel::ModelDescription(std::ostream& outFile) const {
  outFile << GetModelName()
          << ": pion absorption on nucleon pairs, quasi-free scattering and charge exchange "
             "below 200 MeV, with evaporation of the residual nucleus.\n";
}

}  // namespace detail
