#include "detail/UrbanMscSampler.hh"

#include <algorithm>
#include <cmath>

#include "G4PhysicalConstants.hh"
#include "detail/MscFormulas.hh"

namespace detail {

namespace {

constexpr G4int kMaxBisections = 100;

// <1 - u> of the central part exp(-a (1 - u)) on [-1, 1].
G4double CentralMean(G4double a) {
  if (a < 1e-4) return 1. - a / 3.;
  return 1. / a - 2. / std::expm1(2. * a);
}

// <1 - u> of the tail 1/(b - u)^2 on [-1, 1], with c = b - 1.
G4double TailMean(G4double c) {
  const G4double b = 1. + c;
  return 0.5 * c * (b + 1.) * std::log1p(2. / c) - c;
}

// The x in [lo, hi] (ln-spaced bisection) where the monotonic mean(x) reaches target.
template <class Mean>
G4double SolveLog(const Mean& mean, G4double target, G4double lo, G4double hi, bool rising) {
  for (G4int i = 0; i < kMaxBisections && hi / lo > 1. + 1e-12; ++i) {
    const G4double mid = std::sqrt(lo * hi);
    if ((mean(mid) < target) == rising) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return std::sqrt(lo * hi);
}

G4double SampleCentral(G4double a, G4double r) {
  return 1. + std::log1p(r * std::expm1(-2. * a)) / a;
}

G4double SampleTail(G4double c, G4double r) {
  const G4double b = 1. + c;
  return b - 1. / (1. / (b + 1.) + 2. * r / (c * (b + 1.)));
}

}  // namespace

AngularMixture UrbanMscSampler::Mixture(G4double meanCos, G4double theta0) {
  AngularMixture mix;
  const G4double target = 1. - meanCos;
  if (target >= 1.) {
    mix.isotropic = true;
    return mix;
  }
  const G4double width2 = std::max(theta0 * theta0, 1e-20);
  mix.a = 1. / width2;
  mix.c = 0.5 * width2;
  if (target <= 0.) {
    mix.a = 1e20;
    return mix;
  }
  const G4double central = CentralMean(mix.a);
  if (central >= target) {
    mix.a = SolveLog(CentralMean, target, 1e-6, 1e20, false);
    return mix;
  }
  const G4double tail = TailMean(mix.c);
  if (tail <= target) {
    mix.c = SolveLog(TailMean, target, mix.c, 1e12, true);
    mix.pCentral = 0.;
    return mix;
  }
  mix.pCentral = (tail - target) / (tail - central);
  return mix;
}

G4double UrbanMscSampler::SampleCosTheta(const AngularMixture& mix,
                                         CLHEP::HepRandomEngine& engine) {
  if (mix.isotropic) return 2. * engine.flat() - 1.;
  if (mix.pCentral >= 1. || engine.flat() < mix.pCentral) {
    return SampleCentral(mix.a, engine.flat());
  }
  return std::clamp(SampleTail(mix.c, engine.flat()), -1., 1.);
}

G4double UrbanMscSampler::MeanSinTheta(const AngularMixture& mix) {
  // Small-angle forms: the central part is a Rayleigh distribution of scale 1/sqrt(a), the tail
  // theta / (c + theta^2/2)^2 has mean pi sqrt(c/2); an isotropic one has pi/4.
  const G4double kIsotropic = pi / 4.;
  if (mix.isotropic) return kIsotropic;
  const G4double central = std::sqrt(halfpi / mix.a);
  const G4double tail = pi * std::sqrt(0.5 * mix.c);
  return std::min(mix.pCentral * central + (1. - mix.pCentral) * tail, kIsotropic);
}

MscDeflection UrbanMscSampler::Sample(const MscStep& step, const G4ThreeVector& direction,
                                      CLHEP::HepRandomEngine& engine) {
  const G4double meanCos = MeanCosTheta(step.truePath, step.lambda0, step.alpha);
  const AngularMixture mix = Mixture(meanCos, step.theta0);
  const G4double cosTheta = SampleCosTheta(mix, engine);
  const G4double sinTheta = std::sqrt(std::max((1. - cosTheta) * (1. + cosTheta), 0.));
  const G4double phi = twopi * engine.flat();
  MscDeflection result;
  result.direction = G4ThreeVector(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta)
                         .rotateUz(direction);

  // Lewis' moments for a constant lambda1 with the same number of transport paths.
  const G4double tau = meanCos > 0. ? -std::log(meanCos) : 50.;
  const LateralMoments moments = LewisLateralMoments(tau, step.truePath / tau, step.kappa);
  const G4double room =
      std::max(step.truePath * step.truePath - step.geometricPath * step.geometricPath, 0.);
  const G4double r = std::sqrt(std::min(moments.r2, room));
  if (!(r > 0.)) return result;
  // At most 1: a fixed length cannot carry more correlation than <sin theta> allows.
  const G4double correlation = moments.correlation / (r * MeanSinTheta(mix));
  const G4double displacementPhi = engine.flat() < correlation ? phi : twopi * engine.flat();
  result.displacement =
      G4ThreeVector(r * std::cos(displacementPhi), r * std::sin(displacementPhi), 0.)
          .rotateUz(direction);
  return result;
}

}  // namespace detail
