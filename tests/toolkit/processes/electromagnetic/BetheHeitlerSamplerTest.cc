// Pair-production final state: the energy sharing of the screened Bethe-Heitler distribution,
// the lepton angles of the approximation to Tsai's distribution, and exact energy-momentum
// balance with the recoiling nucleus.
#include <gtest/gtest.h>

#include "G4SystemOfUnits.hh"
#include "SamplingCheck.hh"
#include "detail/BetheHeitlerSampler.hh"

namespace {

// The photon direction lies along no axis, so the lepton angles and the momentum balance involve
// every component.
const G4ThreeVector kPhotonDirection = G4ThreeVector(0.3, -0.4, 1.).unit();
// The nuclear mass used for the recoil, in the momentum-balance test and in building the elements.
const G4double kIodineMass = 126.904 * amu_c2;

}  // namespace

TEST(BetheHeitlerSampler, SharesTheEnergyAsTheScreenedBetheHeitlerFormula) {
  CLHEP::HepJamesRandom engine(11);
  const detail::PairCorrections& corrections = detail::PairCorrections::Instance();
  for (const G4int z : {1, 53}) {
    // Z = 1 and Z = 53 cover light and heavy screening; both are built with the iodine mass.
    const detail::BetheHeitlerElement element = detail::BuildBetheHeitlerElement(z, kIodineMass);
    for (const G4double energy : {5. * MeV, 50. * MeV, 10. * GeV}) {
      const detail::BetheHeitlerSampler sample(element, corrections, energy, kPhotonDirection);
      // Each lepton needs at least its rest energy, so the fraction lies in [m/E, 1 - m/E]; at 5
      // MeV this is about [0.102, 0.898].
      const double xMin = electron_mass_c2 / energy;
      SampledHistogram histogram(xMin, 1. - xMin, 40);
      for (int i = 0; i < 200000; ++i) histogram.Fill(sample.SampleEnergyFraction(engine));
      // The reference is the sampler's own EnergyFractionDensity, so this checks the sampling
      // against the density it implements.
      EXPECT_GT(histogram.PValue([&](double x) { return sample.EnergyFractionDensity(x); }), 1e-3)
          << "Z = " << z << ", " << energy / MeV << " MeV";
    }
  }
}

// theta = u m c^2 / E with f(u) ~ u exp(-a u) + 27 u exp(-3 a u), a = 0.625: <u> = 1.6,
// <u^2> = 5.12.
TEST(BetheHeitlerSampler, LeptonAnglesScaleAsTheElectronMassOverTheirEnergy) {
  CLHEP::HepJamesRandom engine(12);
  const detail::BetheHeitlerElement iodine = detail::BuildBetheHeitlerElement(53, kIodineMass);
  const detail::BetheHeitlerSampler sample(iodine, detail::PairCorrections::Instance(), 10. * GeV,
                                           kPhotonDirection);
  constexpr int kSamples = 100000;
  double sum = 0.;
  double sumSquares = 0.;
  for (int i = 0; i < kSamples; ++i) {
    const detail::PairFinalState s = sample(engine);
    for (const detail::EmSecondary& lepton : {s.electron, s.positron}) {
      // The min keeps rounding from pushing the cosine above 1, where acos would return NaN; u is
      // the angle in units of m c^2 / E, with E the lepton's total energy.
      const double u = std::acos(std::min(lepton.direction.dot(kPhotonDirection), 1.)) *
                       (lepton.kineticEnergy + electron_mass_c2) / electron_mass_c2;
      sum += u;
      sumSquares += u * u;
    }
  }
  const double mean = sum / (2 * kSamples);
  // The variance of u is 5.12 - 1.6^2 = 2.56; over 2e5 leptons, sigma of the mean is about 0.0036.
  const double sigmaOfMean = std::sqrt((5.12 - 1.6 * 1.6) / (2 * kSamples));
  EXPECT_NEAR(mean, 1.6, 5. * sigmaOfMean);
  EXPECT_NEAR(sumSquares / (2 * kSamples), 5.12, 0.1);
}

TEST(BetheHeitlerSampler, BalancesEnergyAndMomentumWithTheNucleus) {
  CLHEP::HepJamesRandom engine(13);
  const detail::BetheHeitlerElement iodine = detail::BuildBetheHeitlerElement(53, kIodineMass);
  // 1.1 MeV lies just above the 2 m_e c^2 threshold (about 1.022 MeV), where the leptons get
  // almost no kinetic energy.
  for (const G4double energy : {1.1 * MeV, 5. * MeV, 100. * MeV, 100. * GeV}) {
    const detail::BetheHeitlerSampler sample(iodine, detail::PairCorrections::Instance(), energy,
                                             kPhotonDirection);
    for (int i = 0; i < 10000; ++i) {
      const detail::PairFinalState s = sample(engine);
      ASSERT_GE(s.electron.kineticEnergy, 0.);
      ASSERT_GE(s.positron.kineticEnergy, 0.);
      ASSERT_GE(s.recoilEnergy, 0.);
      // Recoil kinetic energy sqrt(p^2 + M^2) - M, rewritten as p^2 / (sqrt(p^2 + M^2) + M) to
      // avoid the cancellation at small p.
      const G4double recoil =
          s.recoilMomentum.mag2() /
          (std::sqrt(s.recoilMomentum.mag2() + kIodineMass * kIodineMass) + kIodineMass);
      EXPECT_NEAR(s.recoilEnergy, recoil, 1e-9 * energy);
      // The final energy counts both rest masses and the nuclear recoil, and the nucleus takes up
      // the momentum the leptons lack.
      ExpectConserved(energy, energy * kPhotonDirection,
                      s.electron.kineticEnergy + s.positron.kineticEnergy + 2. * electron_mass_c2 +
                          s.recoilEnergy,
                      Momentum(s.electron, electron_mass_c2) +
                          Momentum(s.positron, electron_mass_c2) + s.recoilMomentum);
    }
  }
}
