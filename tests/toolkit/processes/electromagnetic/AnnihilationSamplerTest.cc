// Two-photon annihilation: Heitler's cross section in its known limits, the photon energy
// distribution in flight, exact energy-momentum conservation, and the decay at rest.
#include <gtest/gtest.h>

#include "G4SystemOfUnits.hh"
#include "SamplingCheck.hh"
#include "detail/AnnihilationSampler.hh"

namespace {
// The positron direction lies along no axis, so the momentum checks below test all three
// components.
const G4ThreeVector kPositronDirection = G4ThreeVector(2., 2., 1.).unit();
// pi r_e^2 is the unit in which both limits of the cross section are written.
const G4double kPiRe2 = pi * classic_electr_radius * classic_electr_radius;
}  // namespace

// Dirac's slow-positron limit pi r_e^2 / beta, and the ultrarelativistic
// pi r_e^2 (ln 2 gamma - 1) / gamma (Heitler, section 29).
TEST(HeitlerCrossSection, ApproachesItsSlowAndFastLimits) {
  const G4double slow = 10. * eV;
  // beta = pc / E, with pc = sqrt(T (T + 2 m c^2)); at T = 10 eV this gives beta of about 0.0063,
  // deep in the slow limit.
  const G4double beta =
      std::sqrt(slow * (slow + 2. * electron_mass_c2)) / (slow + electron_mass_c2);
  EXPECT_NEAR(detail::HeitlerCrossSectionPerElectron(slow) * beta / kPiRe2, 1., 1e-3);
  // At gamma = 1e6, ln(2 gamma) - 1 is about 13.5.
  const G4double gamma = 1e6;
  EXPECT_NEAR(detail::HeitlerCrossSectionPerElectron((gamma - 1.) * electron_mass_c2) /
                  (kPiRe2 * (std::log(2. * gamma) - 1.) / gamma),
              1., 1e-4);
}

TEST(AnnihilationSampler, SharesTheEnergyAsHeitlersDistribution) {
  CLHEP::HepJamesRandom engine(21);
  for (const G4double kinetic : {0.5 * MeV, 69.3 * MeV}) {
    const G4double gamma = 1. + kinetic / electron_mass_c2;
    const G4double total = kinetic + 2. * electron_mass_c2;
    // The kinematic lower bound on a photon's share of the total energy; at 0.5 MeV, gamma is
    // about 1.978, the root is about 0.573, and epsMin is about 0.213.
    const double epsMin = 0.5 * (1. - std::sqrt((gamma - 1.) / (gamma + 1.)));
    const detail::AnnihilationSampler sample(kinetic, kPositronDirection);
    SampledHistogram histogram(epsMin, 1. - epsMin, 40);
    for (int i = 0; i < 100000; ++i) {
      const detail::AnnihilationFinalState s = sample(engine);
      histogram.Fill(s.photon1.kineticEnergy / total);
      // Both photons are filled, so the histogram is symmetric about 1/2, which is why the
      // expected shape below is S(e) + S(1 - e).
      histogram.Fill(s.photon2.kineticEnergy / total);
    }
    // Heitler's distribution in the fraction e, up to a constant factor.
    auto S = [&](double e) {
      return -(gamma + 1.) * (gamma + 1.) + (gamma * gamma + 4. * gamma + 1.) / e - 1. / (e * e);
    };
    EXPECT_GT(histogram.PValue([&](double e) { return S(e) + S(1. - e); }), 1e-3)
        << kinetic / MeV << " MeV";
  }
}

TEST(AnnihilationSampler, ConservesEnergyAndMomentumInFlight) {
  CLHEP::HepJamesRandom engine(22);
  // Zero kinetic energy also goes through the in-flight sampler, which must still give two photons
  // with positive energy.
  for (const G4double kinetic : {0., 1. * keV, 1. * MeV, 69.3 * MeV, 10. * GeV}) {
    const detail::AnnihilationSampler sample(kinetic, kPositronDirection);
    const detail::EmSecondary positron{kinetic, kPositronDirection};
    for (int i = 0; i < 10000; ++i) {
      const detail::AnnihilationFinalState s = sample(engine);
      ASSERT_GT(s.photon1.kineticEnergy, 0.);
      ASSERT_GT(s.photon2.kineticEnergy, 0.);
      // Before annihilation the energy is the positron's total energy plus the rest energy of a
      // medium electron at rest, so only the positron carries momentum.
      ExpectConserved(kinetic + 2. * electron_mass_c2, Momentum(positron, electron_mass_c2),
                      s.photon1.kineticEnergy + s.photon2.kineticEnergy,
                      s.photon1.kineticEnergy * s.photon1.direction +
                          s.photon2.kineticEnergy * s.photon2.direction);
    }
  }
}

TEST(AnnihilationSampler, AtRestGivesTwoBackToBackPhotonsIsotropically) {
  CLHEP::HepJamesRandom engine(23);
  constexpr int kSamples = 100000;
  G4ThreeVector sum;
  double sumCos2 = 0.;
  for (int i = 0; i < kSamples; ++i) {
    // AtRest takes no kinetic energy: each photon gets exactly m_e c^2, so exact equality is
    // expected.
    const detail::AnnihilationFinalState s = detail::AnnihilationSampler::AtRest(engine);
    EXPECT_EQ(s.photon1.kineticEnergy, electron_mass_c2);
    EXPECT_EQ(s.photon2.kineticEnergy, electron_mass_c2);
    EXPECT_NEAR((s.photon1.direction + s.photon2.direction).mag(), 0., 1e-15);
    sum += s.photon1.direction;
    sumCos2 += s.photon1.direction.z() * s.photon1.direction.z();
  }
  // Each component of an isotropic unit vector has mean 0 and variance 1/3.
  EXPECT_LT((sum / kSamples).mag(), 5. * std::sqrt(1. / 3. / kSamples) * std::sqrt(3.));
  // For isotropic cos theta, the mean of cos^2 is 1/3 and its variance is 1/5 - 1/9 = 4/45.
  EXPECT_NEAR(sumCos2 / kSamples, 1. / 3., 5. * std::sqrt(4. / 45. / kSamples));
}
