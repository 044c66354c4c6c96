#include "G4MuonDecayChannelM.hh"

#include <algorithm>
#include <cmath>

#include "G4DecayProducts.hh"
#include "G4DynamicParticle.hh"
#include "G4Exception.hh"
#include "G4PhysicalConstants.hh"
#include "G4RotationMatrix.hh"
#include "G4ThreeVector.hh"
#include "Randomize.hh"

namespace {

// Each rejection step accepts far more often than once in 10^3 tries; the cap only stops a
// loop that the parent and daughter masses have made hopeless.
constexpr G4int kMaxTrials = 100000;
// Bounds of the weights W1 (charged lepton) and W3 (polar angle of daughter 1), MeV^4. W1 stays
// below 6.3e7 for a muon; W3 carries the inverse Jacobian of the polar angle, which diverges at
// the edges of its range, so no finite bound holds there, but the polar angle leaves no trace
// once the event is turned at random.
constexpr G4double kLeptonWeightBound = 1e8;
constexpr G4double kPolarWeightBound = 6e6;

struct Kinematics {
  G4double E = 0.;    // charged lepton energy
  G4double ct = 1.;   // cosine of its angle to the reference axis
  G4double E2 = 0.;   // daughter 1 energy
  G4double p2 = 0.;   // daughter 1 momentum
  G4double ca = 1.;   // cosine of the opening angle between the charged lepton and daughter 1
  G4double ct2 = 1.;  // cosine of daughter 1's angle to the reference axis
};

G4double Clamp(G4double cosine) {
  return std::clamp(cosine, -1.0, 1.0);
}

// The charged lepton's energy and angle, from the matrix element integrated over daughter 1.
G4bool SampleChargedLepton(G4double M, G4double m, Kinematics& k) {
  const G4double Emax = (M * M - m * m) / (2.0 * M);
  for (G4int trial = 0; trial < kMaxTrials; ++trial) {
    k.E = G4UniformRand() * Emax;
    k.ct = 1.0 - 2.0 * G4UniformRand();
    const G4double u = kLeptonWeightBound * G4UniformRand();
    const G4double ratio = m * m / G4MuonDecayChannelM::tvar(M, 0.0, k.E);
    const G4double x = k.E / M;
    const G4double W1 = M * M * k.E * k.E * (1.0 - ratio) * (1.0 - ratio) *
                        ((3.0 - 4.0 * x) + (3.0 - 2.0 * x) * ratio +
                         k.ct * ((1.0 - 4.0 * x) - (1.0 + 2.0 * x) * ratio));
    if (k.E > 0.0 && u <= W1) return true;
  }
  return false;
}

// Daughter 1's energy given the charged lepton, from the matrix element averaged over the
// azimuth of daughter 1 about the charged lepton. Its largest value over the whole decay,
// (M^2 - m^2)^2 / 8M, is the bound (6.8e4 MeV^4 for m = 60 MeV, 1.5e5 for m = 0).
G4bool SampleDaughterEnergy(G4double M, G4double m, Kinematics& k) {
  const G4double ratio = m * m / G4MuonDecayChannelM::tvar(M, 0.0, k.E);
  const G4double centre = 0.5 * (M - k.E) * (1.0 + ratio);
  const G4double halfWidth = 0.5 * k.E * (1.0 - ratio);
  const G4double E2min = centre - halfWidth;
  const G4double bound = (M * M - m * m) * (M * M - m * m) / (8.0 * M);
  for (G4int trial = 0; trial < kMaxTrials; ++trial) {
    k.E2 = E2min + G4UniformRand() * 2.0 * halfWidth;
    const G4double u = bound * G4UniformRand();
    k.p2 = std::sqrt(std::max(0.0, (k.E2 - m) * (k.E2 + m)));
    // Daughter 2 is massless: (p_mu - p_e - p_2)^2 = 0 fixes the opening angle.
    k.ca = k.p2 > 0.0 ? Clamp((M * M + m * m - 2.0 * M * (k.E2 + k.E) + 2.0 * k.E2 * k.E) /
                              (2.0 * k.p2 * k.E))
                      : 1.0;
    const G4double W2 =
        (k.E * k.E2 - k.E * k.p2 * k.ca) * (M - k.E2 - k.E - k.E * k.ct - k.p2 * k.ca * k.ct);
    if (u <= W2) return true;
  }
  return false;
}

// Daughter 1's polar angle, uniform in its cosine over the band that the opening angle allows,
// weighted by the matrix element over the Jacobian L = |d cos(theta2) / d azimuth|.
G4bool SampleDaughterPolarAngle(G4double M, Kinematics& k) {
  const G4double theta = std::acos(k.ct);
  const G4double alpha = std::acos(k.ca);
  const G4double lo = std::cos(theta + alpha);
  const G4double hi = std::cos(theta - alpha);
  for (G4int trial = 0; trial < kMaxTrials; ++trial) {
    k.ct2 = lo + G4UniformRand() * (hi - lo);
    const G4double u = kPolarWeightBound * G4UniformRand();
    const G4double theta2 = std::acos(k.ct2);
    const G4double L2 = (std::cos(theta2 - theta) - k.ca) * (k.ca - std::cos(theta2 + theta));
    // At the edge of the band the Jacobian vanishes and the weight has no bound.
    if (L2 <= 0.0) return true;
    const G4double W3 = (M - k.p2 * k.ct2 - k.E2 - k.E - k.E * k.ct) *
                        (k.E * k.E2 - k.p2 * k.E * k.ca) / std::sqrt(L2);
    if (u <= W3) return true;
  }
  return false;
}

G4bool Sample(G4double M, G4double m, Kinematics& k) {
  return SampleChargedLepton(M, m, k) && SampleDaughterEnergy(M, m, k) &&
         SampleDaughterPolarAngle(M, k);
}

G4double SinOf(G4double cosine) {
  return std::sqrt(std::max(0.0, 1.0 - cosine * cosine));
}

}  // namespace

G4MuonDecayChannelM::G4MuonDecayChannelM(const G4String& theParentName, G4double theBR)
    : G4VDecayChannel("Muon Decay", 1) {
  if (theParentName == "mu+") {
    SetBR(theBR);
    SetParent("mu+");
    SetNumberOfDaughters(3);
    SetDaughter(0, "e+");
    SetDaughter(1, "nu_h");
    SetDaughter(2, "nu_e");
  } else if (theParentName == "mu-") {
    SetBR(theBR);
    SetParent("mu-");
    SetNumberOfDaughters(3);
    SetDaughter(0, "e-");
    SetDaughter(1, "anti_nu_e");
    SetDaughter(2, "nu_mu");
  } else if (GetVerboseLevel() > 0) {
    G4cout << "G4MuonDecayChannel:: constructor :";
    G4cout << " parent particle is not muon but ";
    G4cout << theParentName << G4endl;
  }
}

G4DecayProducts* G4MuonDecayChannelM::DecayIt(G4double) {
  if (verboseLevel > 1) G4cout << "G4MuonDecayChannel::DecayIt ";
  CheckAndFillParent();
  CheckAndFillDaughters();
  if (G4MT_parent == nullptr || G4MT_daughters == nullptr) return nullptr;

  const G4double M = G4MT_parent_mass;
  const G4double m = G4MT_daughters_mass[1];
  Kinematics k;
  if (!(m < M) || !Sample(M, m, k)) {
    G4Exception("G4MuonDecayChannelM::DecayIt()", "MuonDecayM001", JustWarning,
                "no decay kinematics found for this parent and daughter 1 mass; no products");
    return nullptr;
  }

  // d1 in the x-z plane; d2 at the polar angle theta2 and the opening angle alpha to d1.
  const G4double sinTheta = SinOf(k.ct);
  const G4double sinTheta2 = SinOf(k.ct2);
  const G4double cosPhi2 =
      sinTheta * sinTheta2 > 0.0 ? Clamp((k.ca - k.ct * k.ct2) / (sinTheta * sinTheta2)) : 1.0;
  const G4ThreeVector d1(sinTheta, 0.0, k.ct);
  const G4ThreeVector d2(sinTheta2 * cosPhi2, sinTheta2 * SinOf(cosPhi2), k.ct2);

  const G4double phi = twopi * G4UniformRand();
  const G4double thetaR = std::acos(2.0 * G4UniformRand() - 1.0);
  const G4double psi = twopi * G4UniformRand();
  G4RotationMatrix rotation;
  rotation.set(phi, thetaR, psi);

  const G4ThreeVector p1 = k.E * (rotation * d1);
  const G4ThreeVector p2 = k.p2 * (rotation * d2);
  auto* products = new G4DecayProducts(G4DynamicParticle(G4MT_parent, G4ThreeVector(), 0.0));
  products->PushProducts(new G4DynamicParticle(G4MT_daughters[0], p1));
  products->PushProducts(new G4DynamicParticle(G4MT_daughters[1], p2));
  products->PushProducts(new G4DynamicParticle(G4MT_daughters[2], -(p1 + p2)));

  if (verboseLevel > 1) {
    G4cout << "G4MuonDecayChannel::DecayIt ";
    G4cout << "  create decay products in rest frame " << G4endl;
    products->DumpInfo();
  }
  return products;
}
