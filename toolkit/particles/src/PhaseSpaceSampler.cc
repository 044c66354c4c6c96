#include "detail/PhaseSpaceSampler.hh"

#include <algorithm>
#include <cmath>

#include "G4LorentzVector.hh"
#include "G4RandomDirection.hh"
#include "Randomize.hh"

namespace detail {
namespace {
// Rejection efficiencies are above 1/2 for three bodies and above a few per cent for ten
// massless bodies, so reaching this cap means the inputs are broken.
constexpr G4int kMaxTrials = 100000;

// A unit vector at angle acos(cosAngle) from the unit vector axis, at a random azimuth.
G4ThreeVector RandomDirectionAt(const G4ThreeVector& axis, G4double cosAngle) {
  const G4double sinAngle = std::sqrt(std::max(0.0, (1.0 - cosAngle) * (1.0 + cosAngle)));
  const G4double phi = twopi * G4UniformRand();
  G4ThreeVector direction(sinAngle * std::cos(phi), sinAngle * std::sin(phi), cosAngle);
  return direction.rotateUz(axis);
}

// An upper bound of the Raubold-Lynch weight prod_k p_k, k = 1..n-1. Two bounds, the smaller
// wins. (1) James's: each p_k at its largest subsystem mass over the smallest one below it.
// (2) p_k never exceeds the momentum sqrt(t (t + 2 m_k)) of daughter k alone with the kinetic
// energy t_k = M_k - M_{k-1} - m_k, and the t_k add up to the kinetic energy T; the maximum of
// sum_k log sqrt(t_k (t_k + 2 m_k)) on that simplex is bounded by its Lagrange dual
// lambda T + sum_k max_t [log sqrt(t (t + 2 m_k)) - lambda t], valid for every lambda > 0 and
// tight at the lambda found by bisection. For massless daughters (2) is (T/(n-1))^(n-1),
// (2/(n-1))^(n-1) times (1): at ten bodies, a million times more efficient.
G4double MaxManyBodyWeight(G4double kinetic, const G4double* masses, G4int n) {
  G4double massSum = 0.0;
  for (G4int k = 0; k < n; ++k) massSum += masses[k];
  G4double james = 1.0;
  G4double below = masses[0];
  G4double above = massSum - masses[0];
  for (G4int k = 1; k < n; ++k) {
    above -= masses[k];
    james *= PhaseSpaceSampler::TwoBodyMomentum(massSum + kinetic - above, below, masses[k]);
    below += masses[k];
  }

  // The t > 0 maximising log sqrt(t (t + 2m)) - lambda t.
  const auto bestT = [](G4double lambda, G4double m) {
    const G4double b = 1.0 - 2.0 * lambda * m;
    return (b + std::sqrt(1.0 + 4.0 * lambda * lambda * m * m)) / (2.0 * lambda);
  };
  // Sum of the best t_k falls with lambda, from >= T at (n-1)/2T to <= T at (n-1)/T.
  G4double low = 0.5 * (n - 1) / kinetic;
  G4double high = 2.0 * low;
  for (G4int iteration = 0; iteration < 60; ++iteration) {
    const G4double lambda = 0.5 * (low + high);
    G4double sum = 0.0;
    for (G4int k = 1; k < n; ++k) sum += bestT(lambda, masses[k]);
    (sum > kinetic ? low : high) = lambda;
  }
  const G4double lambda = high;
  G4double logDual = lambda * kinetic;
  for (G4int k = 1; k < n; ++k) {
    const G4double t = bestT(lambda, masses[k]);
    logDual += 0.5 * std::log(t * (t + 2.0 * masses[k])) - lambda * t;
  }
  return std::min(james, std::exp(logDual));
}
}  // namespace

G4double PhaseSpaceSampler::TwoBodyMomentum(G4double parentMass, G4double m1, G4double m2) {
  if (parentMass < m1 + m2 || parentMass <= 0.0) return -1.0;
  const G4double product = (parentMass - m1 - m2) * (parentMass + m1 + m2) *
                           (parentMass - m1 + m2) * (parentMass + m1 - m2);
  return std::sqrt(std::max(0.0, product)) / (2.0 * parentMass);
}

G4bool PhaseSpaceSampler::Sample(G4double parentMass, const G4double* masses, G4int n,
                                 G4ThreeVector* momenta) {
  if (n < 1 || n > kMaxDaughters) return false;
  G4double massSum = 0.0;
  for (G4int index = 0; index < n; ++index) massSum += masses[index];
  if (parentMass < massSum) return false;
  switch (n) {
    case 1:
      momenta[0] = G4ThreeVector();
      return true;
    case 2:
      SampleTwoBody(parentMass, masses, momenta);
      return true;
    case 3:
      return SampleThreeBody(parentMass, masses, momenta);
    default:
      return SampleManyBody(parentMass, masses, n, momenta);
  }
}

void PhaseSpaceSampler::SampleTwoBody(G4double parentMass, const G4double* masses,
                                      G4ThreeVector* momenta) {
  const G4double p = TwoBodyMomentum(parentMass, masses[0], masses[1]);
  momenta[0] = p * G4RandomDirection();
  momenta[1] = -momenta[0];
}

G4bool PhaseSpaceSampler::SampleThreeBody(G4double parentMass, const G4double* masses,
                                          G4ThreeVector* momenta) {
  const G4double M = parentMass;
  const G4double m1 = masses[0];
  const G4double m2 = masses[1];
  const G4double m3 = masses[2];
  const G4double m12Low = (m1 + m2) * (m1 + m2);
  const G4double m12High = (M - m3) * (M - m3);
  const G4double m23Low = (m2 + m3) * (m2 + m3);
  const G4double m23High = (M - m1) * (M - m1);
  for (G4int trial = 0; trial < kMaxTrials; ++trial) {
    const G4double m12sq = m12Low + (m12High - m12Low) * G4UniformRand();
    const G4double m23sq = m23Low + (m23High - m23Low) * G4UniformRand();
    const G4double e1 = (M * M + m1 * m1 - m23sq) / (2.0 * M);
    const G4double e3 = (M * M + m3 * m3 - m12sq) / (2.0 * M);
    const G4double e2 = M - e1 - e3;
    if (e1 < m1 || e2 < m2 || e3 < m3) continue;
    const G4double p1 = std::sqrt((e1 - m1) * (e1 + m1));
    const G4double p2 = std::sqrt((e2 - m2) * (e2 + m2));
    const G4double p3 = std::sqrt((e3 - m3) * (e3 + m3));
    // Inside the Dalitz plot exactly when the three momenta close a triangle.
    if (p3 > p1 + p2 || p3 < std::abs(p1 - p2)) continue;
    const G4double cos12 =
        (p1 > 0.0 && p2 > 0.0) ? (p3 * p3 - p1 * p1 - p2 * p2) / (2.0 * p1 * p2) : 1.0;
    const G4ThreeVector direction1 = G4RandomDirection();
    momenta[0] = p1 * direction1;
    momenta[1] = p2 * RandomDirectionAt(direction1, std::clamp(cos12, -1.0, 1.0));
    momenta[2] = -(momenta[0] + momenta[1]);
    return true;
  }
  return false;
}

G4bool PhaseSpaceSampler::SampleManyBody(G4double parentMass, const G4double* masses, G4int n,
                                         G4ThreeVector* momenta) {
  // invariant[k] is the mass of the subsystem of daughters 0..k; momentum[k] the momentum of
  // daughter k in that subsystem's rest frame.
  G4double invariant[kMaxDaughters] = {};
  G4double momentum[kMaxDaughters] = {};
  G4double massSum = 0.0;
  for (G4int k = 0; k < n; ++k) massSum += masses[k];
  const G4double kinetic = parentMass - massSum;

  if (kinetic <= 0.0) {
    for (G4int k = 0; k < n; ++k) momenta[k] = G4ThreeVector();
    return true;
  }
  const G4double maxWeight = MaxManyBodyWeight(kinetic, masses, n);

  G4bool accepted = false;
  for (G4int trial = 0; trial < kMaxTrials && !accepted; ++trial) {
    // fractions[1..n-2]: sorted uniform deviates, each inserted in place as it is drawn.
    G4double fractions[kMaxDaughters];
    fractions[0] = 0.0;
    for (G4int k = 1; k < n - 1; ++k) {
      const G4double r = G4UniformRand();
      G4int slot = k;
      for (; slot > 1 && fractions[slot - 1] > r; --slot) fractions[slot] = fractions[slot - 1];
      fractions[slot] = r;
    }
    fractions[n - 1] = 1.0;
    G4double partialMassSum = 0.0;
    for (G4int k = 0; k < n; ++k) {
      partialMassSum += masses[k];
      invariant[k] = partialMassSum + fractions[k] * kinetic;
    }
    G4double weight = 1.0;
    for (G4int k = 1; k < n; ++k) {
      momentum[k] = TwoBodyMomentum(invariant[k], invariant[k - 1], masses[k]);
      weight *= std::max(0.0, momentum[k]);
    }
    accepted = weight > maxWeight * G4UniformRand();
  }
  if (!accepted) return false;

  // Build up from daughters 0 and 1 in their rest frame, adding one daughter at a time and
  // boosting the subsystem built so far into the rest frame of the next larger one.
  momenta[1] = momentum[1] * G4RandomDirection();
  momenta[0] = -momenta[1];
  for (G4int k = 2; k < n; ++k) {
    const G4ThreeVector subsystem = momentum[k] * G4RandomDirection();
    momenta[k] = -subsystem;
    const G4double subsystemEnergy =
        std::sqrt(momentum[k] * momentum[k] + invariant[k - 1] * invariant[k - 1]);
    const G4ThreeVector beta = subsystem / subsystemEnergy;
    for (G4int i = 0; i < k; ++i) {
      G4LorentzVector p4(momenta[i], std::sqrt(momenta[i].mag2() + masses[i] * masses[i]));
      p4.boost(beta);
      momenta[i] = p4.vect();
    }
  }
  return true;
}

}  // namespace detail
