// Multiple scattering: the central width against the Highland-Lynch-Dahl reference values of
// the experiment's thin layers, Lewis' moments and the path-length conversion against their
// identities, and the sampled deflections and displacements against the formulas.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CLHEP/Random/MTwistEngine.h"
#include "G4Material.hh"
#include "G4NistManager.hh"
#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"
#include "detail/MscFormulas.hh"
#include "detail/MscPathLength.hh"
#include "detail/MscSafetyStepLimit.hh"
#include "detail/UrbanMscSampler.hh"
#include "detail/WentzelTransport.hh"

namespace {

struct Beam {
  G4double momentum;
  G4double mass;
  G4double kineticEnergy() const { return std::hypot(momentum, mass) - mass; }
  G4double beta2() const { return momentum * momentum / (momentum * momentum + mass * mass); }
  G4double pBeta() const { return momentum * std::sqrt(beta2()); }
};

// The step a model would hand to the sampler for one straight layer (no energy loss).
detail::MscStep LayerStep(const G4Material& material, const Beam& beam, G4double thickness) {
  const detail::TransportCrossSections sigma =
      detail::WentzelTransport(material, beam.mass, 1.).PerVolume(beam.kineticEnergy());
  detail::MscStep step;
  step.truePath = thickness;
  step.lambda0 = 1. / sigma.first;
  step.kappa = sigma.second / sigma.first;
  step.geometricPath =
      detail::MscPathLength(step.lambda0, 0., thickness).GeometricLength(thickness);
  step.theta0 = detail::HighlandTheta0(thickness, material.GetRadlen(), beam.pBeta(), beam.pBeta(),
                                       1., beam.beta2());
  return step;
}

const Beam kPositron{69.8 * MeV, electron_mass_c2};

}  // namespace

TEST(MultipleScattering, CentralWidthOfTheExperimentsLayers) {
  // Highland with Lynch-Dahl coefficients (PDG): the reference widths of the issue, +-11%.
  struct Case {
    const char* material;
    G4double thickness;
    G4double reference;  // mrad
  };
  for (const Case& c :
       {Case{"G4_Al", 0.5 * mm, 11.7}, Case{"G4_PLASTIC_SC_VINYLTOLUENE", 3. * mm, 13.3}}) {
    const G4Material& m = *G4NistManager::Instance()->FindOrBuildMaterial(c.material);
    const G4double theta0 = LayerStep(m, kPositron, c.thickness).theta0;
    EXPECT_NEAR(theta0 / (c.reference * mrad), 1., 0.11) << c.material;
  }
}

TEST(MultipleScattering, MeanCosineComposesOverSubsteps) {
  // <cos theta> multiplies over consecutive pieces of a step: with lambda1 falling linearly,
  // 10^4 pieces each at its midpoint lambda reproduce the closed form.
  const G4double lambda0 = 2. * mm;
  const G4double t = 1.5 * mm;
  for (G4double alpha : {0., 0.1 / mm, 0.5 / mm}) {
    const int pieces = 10000;
    G4double paths = 0.;
    for (int i = 0; i < pieces; ++i) {
      const G4double s = (i + 0.5) * t / pieces;
      paths += t / pieces / (lambda0 * (1. - alpha * s));
    }
    EXPECT_NEAR(detail::MeanCosTheta(t, lambda0, alpha), std::exp(-paths), 1e-7) << alpha;
  }
  EXPECT_DOUBLE_EQ(detail::MeanCosTheta(t, lambda0, 0.), std::exp(-t / lambda0));
  EXPECT_EQ(detail::MeanCosTheta(t, lambda0, 1. / t), 0.);  // stops at the end of the step
}

TEST(MultipleScattering, PathLengthConversionIdentities) {
  const G4double lambda0 = 3. * mm;
  for (G4double alpha : {0., 0.01 / mm, 0.2 / mm}) {
    const detail::MscPathLength conversion(lambda0, alpha, 1e6 * mm);
    for (G4double t : {1e-6 * mm, 1e-3 * mm, 0.1 * mm, 1. * mm, 4. * mm}) {
      if (alpha * t >= 1.) continue;
      const G4double z = conversion.GeometricLength(t);
      EXPECT_LT(z, t);
      EXPECT_NEAR(conversion.TrueLength(z) / t, 1., 1e-9) << alpha << " " << t;
      // dz/dt = <cos theta>(t).
      const G4double h = 1e-4 * t;
      const G4double slope =
          (conversion.GeometricLength(t + h) - conversion.GeometricLength(t - h)) / (2. * h);
      EXPECT_NEAR(slope, detail::MeanCosTheta(t, lambda0, alpha), 1e-6) << alpha << " " << t;
    }
    // t -> 0: z = t - t^2 / (2 lambda0) + O(t^3).
    const G4double t = 1e-4 * mm;
    EXPECT_NEAR((t - conversion.GeometricLength(t)) / (t * t / (2. * lambda0)), 1., 1e-3);
  }
  // t >> lambda1: z tends to lambda0 (constant lambda) or lambda0 / (1 + alpha lambda0) at the
  // end of the range; beyond it the true length is the cap.
  EXPECT_NEAR(detail::MscPathLength(lambda0, 0., 1e6).GeometricLength(100. * lambda0), lambda0,
              1e-12);
  const G4double alpha = 0.2 / mm;
  EXPECT_NEAR(detail::MscPathLength(lambda0, alpha, 1e6).GeometricLength(1. / alpha),
              lambda0 / (1. + alpha * lambda0), 1e-12);
  EXPECT_EQ(detail::MscPathLength(lambda0, 0., 7. * mm).TrueLength(lambda0), 7. * mm);
}

TEST(MultipleScattering, LewisMomentsSatisfyTheirTransportEquations) {
  // d<r^2>/dt = 2 <r.u> on both sides of the switch to the series; small-angle limits
  // <r^2> = 2 kappa t^3 / (9 lambda1), <r.u> = kappa t^2 / (3 lambda1); diffusion
  // <r^2> = 4/3 lambda1 t for t >> lambda1.
  const G4double lambda1 = 1.;
  for (G4double kappa : {1.5, 2.9, 3.}) {
    for (G4double tau : {1e-5, 9.99e-4, 1.001e-3, 0.05, 1., 20.}) {
      const G4double h = 1e-5 * tau;
      const auto up = detail::LewisLateralMoments(tau + h, lambda1, kappa);
      const auto down = detail::LewisLateralMoments(tau - h, lambda1, kappa);
      const auto m = detail::LewisLateralMoments(tau, lambda1, kappa);
      EXPECT_NEAR((up.r2 - down.r2) / (2. * h) / (2. * m.correlation), 1., 1e-4)
          << kappa << " " << tau;
    }
    const auto small = detail::LewisLateralMoments(1e-4, lambda1, kappa);
    EXPECT_NEAR(small.r2 / (2. / 9. * kappa * 1e-12), 1., 1e-3);
    EXPECT_NEAR(small.correlation / (kappa * 1e-8 / 3.), 1., 1e-3);
    const auto thick = detail::LewisLateralMoments(1e4, lambda1, kappa);
    EXPECT_NEAR(thick.r2 / (4. / 3. * 1e4), 1., 1e-3);
    EXPECT_NEAR(thick.sin2, 2. / 3., 1e-12);
  }
}

TEST(MultipleScattering, SampledCosineHasTheExactMean) {
  // From a tail-dominated thin step to the isotropic limit; 10^5 samples each, 5 sigma.
  CLHEP::MTwistEngine engine(7);
  struct Case {
    G4double meanCos;
    G4double theta0;
  };
  for (const Case& c : {Case{0.99995, 0.005}, Case{0.999, 0.02}, Case{0.99, 0.15}, Case{0.9, 0.1},
                        Case{0.5, 0.3}, Case{0.01, 0.5}}) {
    const auto mix = detail::UrbanMscSampler::Mixture(c.meanCos, c.theta0);
    const int n = 100000;
    G4double sum = 0.;
    G4double sum2 = 0.;
    for (int i = 0; i < n; ++i) {
      const G4double u = detail::UrbanMscSampler::SampleCosTheta(mix, engine);
      ASSERT_LE(std::abs(u), 1.);
      sum += 1. - u;
      sum2 += (1. - u) * (1. - u);
    }
    const G4double mean = sum / n;
    const G4double error = std::sqrt((sum2 / n - mean * mean) / n);
    EXPECT_NEAR(mean, 1. - c.meanCos, 5. * error) << c.meanCos << " " << c.theta0;
  }
}

TEST(MultipleScattering, SampledCoreWidthIsTheHighlandWidth) {
  // 69.8 MeV/c e+ through 0.5 mm Al in one step: the Gaussian core of the projected angle
  // (rms within +-2 theta0, divided by 0.8796 for the truncation) is theta0 within 4%.
  CLHEP::MTwistEngine engine(11);
  const G4Material& al = *G4NistManager::Instance()->FindOrBuildMaterial("G4_Al");
  const detail::MscStep step = LayerStep(al, kPositron, 0.5 * mm);
  const G4ThreeVector axis(0, 0, 1);
  const int n = 200000;
  G4double sum2 = 0.;
  int inCore = 0;
  G4double r2 = 0.;
  G4double correlation = 0.;
  for (int i = 0; i < n; ++i) {
    const auto result = detail::UrbanMscSampler::Sample(step, axis, engine);
    const G4double thetaX = std::atan2(result.direction.x(), result.direction.z());
    if (std::abs(thetaX) < 2. * step.theta0) {
      sum2 += thetaX * thetaX;
      ++inCore;
    }
    EXPECT_NEAR(result.displacement.z(), 0., 1e-15);
    r2 += result.displacement.mag2();
    correlation += result.displacement.x() * result.direction.x() +
                   result.displacement.y() * result.direction.y();
  }
  EXPECT_NEAR(std::sqrt(sum2 / inCore) / 0.8796 / step.theta0, 1., 0.04);
  const G4double tau = step.truePath / step.lambda0;
  const auto lewis = detail::LewisLateralMoments(tau, step.lambda0, step.kappa);
  EXPECT_NEAR(r2 / n / lewis.r2, 1., 1e-9);
  // With the length fixed at sqrt(<r^2>), the displacement follows the direction at most as
  // often as <sin theta> allows; Lewis' correlation is reached within 20% (here 0.81).
  EXPECT_NEAR(correlation / n / lewis.correlation, 1., 0.2);
}

TEST(MultipleScattering, SafetyStepLimitRules) {
  const detail::MscSafetyStepLimit limit({0.04, 0.6, 1e-3 * mm});
  G4double tlimit = 1e9;
  // Cannot leave the volume: no limit.
  EXPECT_EQ(limit({5. * mm, 1. * mm, 2. * mm, true}, tlimit), 5. * mm);
  // Entering a volume: 0.04 of the range, or 0.6 of the safety if larger, or the floor.
  EXPECT_DOUBLE_EQ(limit({5. * mm, 10. * mm, 0., true}, tlimit), 0.4 * mm);
  EXPECT_DOUBLE_EQ(limit({5. * mm, 10. * mm, 1. * mm, true}, tlimit), 0.6 * mm);
  EXPECT_DOUBLE_EQ(limit({5. * mm, 0.01 * mm, 0., true}, tlimit), 1e-3 * mm);
  // Within the volume the limit set at the entry holds, and a shorter proposal wins.
  EXPECT_DOUBLE_EQ(limit({5. * mm, 10. * mm, 0., true}, tlimit), 0.4 * mm);
  EXPECT_DOUBLE_EQ(limit({5. * mm, 2. * mm, 0., false}, tlimit), 0.4 * mm);
  EXPECT_DOUBLE_EQ(limit({0.1 * mm, 2. * mm, 0., false}, tlimit), 0.1 * mm);
}
