#include "detail/MuonDecaySampler.hh"

#include <algorithm>
#include <cmath>

#include "G4PhysicalConstants.hh"
#include "G4RandomDirection.hh"
#include "Randomize.hh"
#include "detail/MichelRadiativeCorrections.hh"

namespace detail {
namespace {
// Both rejection loops accept at least one try in four.
constexpr G4int kMaxTrials = 1000;

// x from x^2 (3 - 2x) on [x0, 1]: the largest of three uniforms has density 3x^2.
G4bool SampleMichelX(G4double x0, G4double& x) {
  for (G4int trial = 0; trial < kMaxTrials; ++trial) {
    x = std::max({G4UniformRand(), G4UniformRand(), G4UniformRand()});
    if (x > x0 && 3.0 * G4UniformRand() < 3.0 - 2.0 * x) return true;
  }
  return false;
}

// cos(theta) from the density (1 + a cos) / 2 on [-1, 1], |a| <= 1, by inverting its
// cumulative distribution in a form free of cancellation at small a.
G4double SampleLinearCosine(G4double a) {
  const G4double k = 1.0 - 0.5 * a - 2.0 * G4UniformRand();
  return -2.0 * k / (1.0 + std::sqrt(std::max(0.0, 1.0 - 2.0 * a * k)));
}

G4ThreeVector DirectionAt(const G4ThreeVector& axis, G4double cosTheta) {
  const G4double sinTheta = std::sqrt(std::max(0.0, (1.0 - cosTheta) * (1.0 + cosTheta)));
  const G4double phi = twopi * G4UniformRand();
  G4ThreeVector direction(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
  return direction.rotateUz(axis);
}

// The massless vector q*, given in the rest frame of Q (mass massQ > 0), seen in the frame
// where Q is given. Uses u = gamma beta = Q/massQ directly, which stays exact when Q is
// nearly light-like.
G4LorentzVector FromRestFrame(const G4LorentzVector& qStar, const G4LorentzVector& Q,
                              G4double massQ) {
  const G4double gamma = Q.e() / massQ;
  const G4ThreeVector u = Q.vect() / massQ;
  const G4double uDotQ = u.dot(qStar.vect());
  return G4LorentzVector(qStar.vect() + u * (qStar.e() + uDotQ / (gamma + 1.0)),
                         gamma * qStar.e() + uDotQ);
}

using Momenta = MuonDecaySampler::Momenta;

// Draws (x, cos theta) of the charged lepton with drawLepton, then the neutrinos.
template <class DrawLepton>
G4bool SampleWith(G4double M, G4double me, const G4ThreeVector& asymmetryAxis, Momenta& out,
                  DrawLepton drawLepton) {
  const G4double W = (M * M + me * me) / (2.0 * M);
  const G4double P = std::min(1.0, asymmetryAxis.mag());
  const G4ThreeVector axis = P > 0.0 ? asymmetryAxis.unit() : G4ThreeVector(0.0, 0.0, 1.0);

  G4double x = 1.0;
  G4double cosTheta = 1.0;
  G4double massQ2 = 0.0;
  // The neutrino pair needs a positive invariant mass, which rounding can deny it at x ~ 1.
  for (G4int trial = 0; massQ2 <= 0.0; ++trial) {
    if (trial == kMaxTrials || !drawLepton(P, x, cosTheta)) return false;
    massQ2 = M * M - 2.0 * M * x * W + me * me;
  }
  const G4double energy = x * W;
  const G4double momentum = std::sqrt(std::max(0.0, (energy - me) * (energy + me)));
  const G4LorentzVector k(momentum * DirectionAt(axis, cosTheta), energy);

  // The pair Q = p - k decays into two massless neutrinos, isotropic in Q's rest frame before
  // the weight w = (P'.q_a)(k.q_b), P' = p + M s. wMax bounds w over all directions.
  const G4LorentzVector p(0.0, 0.0, 0.0, M);
  const G4LorentzVector pSpin(M * P * axis, M);
  const G4LorentzVector Q = p - k;
  const G4double massQ = std::sqrt(massQ2);
  const G4double spinDotQ = pSpin.dot(Q);
  const G4double kDotQ = k.dot(Q);
  const G4double wMax =
      0.25 * (spinDotQ + std::sqrt(std::max(0.0, spinDotQ * spinDotQ - pSpin.m2() * massQ2))) *
      (kDotQ + std::sqrt(std::max(0.0, kDotQ * kDotQ - me * me * massQ2)));
  for (G4int trial = 0; trial < kMaxTrials; ++trial) {
    const G4LorentzVector qStar(0.5 * massQ * G4RandomDirection(), 0.5 * massQ);
    const G4LorentzVector qa = FromRestFrame(qStar, Q, massQ);
    const G4LorentzVector qb = Q - qa;
    if (pSpin.dot(qa) * k.dot(qb) >= wMax * G4UniformRand()) {
      out.chargedLepton = k;
      out.electronNeutrino = qa;
      out.muonNeutrino = qb;
      return true;
    }
  }
  return false;
}
}  // namespace

G4bool MuonDecaySampler::Sample(G4double muonMass, G4double electronMass,
                                const G4ThreeVector& asymmetryAxis, Momenta& out) {
  const G4double x0 =
      2.0 * muonMass * electronMass / (muonMass * muonMass + electronMass * electronMass);
  return SampleWith(muonMass, electronMass, asymmetryAxis, out,
                    [x0](G4double P, G4double& x, G4double& cosTheta) {
                      if (!SampleMichelX(x0, x)) return false;
                      cosTheta = SampleLinearCosine(P * (2.0 * x - 1.0) / (3.0 - 2.0 * x));
                      return true;
                    });
}

G4bool MuonDecaySampler::Sample(const MichelRadiativeCorrections& corrections,
                                G4double electronMass, const G4ThreeVector& asymmetryAxis,
                                Momenta& out) {
  return SampleWith(corrections.MuonMass(), electronMass, asymmetryAxis, out,
                    [&corrections](G4double P, G4double& x, G4double& cosTheta) {
                      return corrections.Sample(P, x, cosTheta);
                    });
}

G4DecayProducts* MuonDecaySampler::Decay(const G4ParticleDefinition* parent, G4double muonMass,
                                         G4ParticleDefinition* const* daughters,
                                         const G4ThreeVector& polarization,
                                         const MichelRadiativeCorrections* corrections) {
  // A mu- emits its electron against the spin: the same distribution about -P.
  const G4ThreeVector axis = parent->GetPDGCharge() < 0.0 ? -polarization : polarization;
  const G4double electronMass = daughters[0]->GetPDGMass();
  Momenta momenta;
  const G4bool sampled = corrections != nullptr ? Sample(*corrections, electronMass, axis, momenta)
                                                : Sample(muonMass, electronMass, axis, momenta);
  if (!sampled) {
    G4Exception("detail::MuonDecaySampler::Decay()", "PART601", JustWarning,
                "muon decay sampling reached its trial cap; no products");
    return nullptr;
  }
  auto* products = new G4DecayProducts(G4DynamicParticle(parent, G4ThreeVector(), 0.0, muonMass));
  products->PushProducts(new G4DynamicParticle(daughters[0], momenta.chargedLepton.vect()));
  products->PushProducts(new G4DynamicParticle(daughters[1], momenta.electronNeutrino.vect()));
  products->PushProducts(new G4DynamicParticle(daughters[2], momenta.muonNeutrino.vect()));
  return products;
}

}  // namespace detail
