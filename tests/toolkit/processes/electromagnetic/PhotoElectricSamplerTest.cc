// Photoelectric final state: shell chosen by the XCOM jump ratios, energy conserved with the
// binding energy deposited locally, photoelectron direction from Sauter's distribution.
#include <gtest/gtest.h>

#include "G4SystemOfUnits.hh"
#include "SamplingCheck.hh"
#include "detail/PhotoElectricSampler.hh"

namespace {
const G4ThreeVector kPhotonDirection = G4ThreeVector(1., 2., -2.).unit();
}

TEST(PhotoElectricSampler, TakesTheShellsByTheirJumpRatiosAndConservesEnergy) {
  const detail::PhotoElectricShells iodine = detail::BuildPhotoElectricShells(53);
  const G4double kEdge = iodine.binding[0];
  CLHEP::HepJamesRandom engine(20261);
  struct Case {
    G4double energy;
    G4double expectedShare;  // of the innermost reachable shell
    G4double binding;
  };
  // 100 keV reaches K (share 1 - 1/r_K); 20 keV only L1 and beyond.
  for (const Case c : {Case{100. * keV, iodine.share[0], kEdge},
                       Case{20. * keV, iodine.share[1], iodine.binding[1]}}) {
    const detail::PhotoElectricSampler sample(iodine, c.energy, kPhotonDirection);
    constexpr int kSamples = 100000;
    int innermost = 0;
    for (int i = 0; i < kSamples; ++i) {
      const detail::PhotoElectricFinalState state = sample(engine);
      EXPECT_LT(state.localDeposit, c.energy);
      EXPECT_DOUBLE_EQ(state.electron.kineticEnergy + state.localDeposit, c.energy);
      EXPECT_NEAR(state.electron.direction.mag(), 1., 1e-12);
      if (state.localDeposit == c.binding) ++innermost;
    }
    const double share = c.expectedShare;
    EXPECT_NEAR(innermost / double(kSamples), share,
                5. * std::sqrt(share * (1. - share) / kSamples))
        << c.energy / keV << " keV";
  }
}

// Sauter's distribution in cos(theta), over a range that holds its bulk.
TEST(PhotoElectricSampler, PhotoelectronFollowsSautersDistribution) {
  CLHEP::HepJamesRandom engine(4242);
  const detail::PhotoElectricShells none;  // no bound shells: the electron takes E
  for (const G4double energy : {20. * keV, 300. * keV, 5. * MeV}) {
    const G4double gamma = 1. + energy / electron_mass_c2;
    const G4double beta = std::sqrt(1. - 1. / (gamma * gamma));
    const double lowest = energy > 1. * MeV ? 0.9 : -1.;
    SampledHistogram histogram(lowest, 1., 40);
    const detail::PhotoElectricSampler sample(none, energy, kPhotonDirection);
    for (int i = 0; i < 200000; ++i) {
      histogram.Fill(sample(engine).electron.direction.dot(kPhotonDirection));
    }
    const double p = histogram.PValue([&](double c) {
      const double d = 1. - beta * c;
      return (1. - c * c) / (d * d * d * d) * (1. + 0.5 * gamma * (gamma - 1.) * (gamma - 2.) * d);
    });
    EXPECT_GT(p, 1e-3) << energy / keV << " keV";
  }
}
