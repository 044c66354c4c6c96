/*
 * Checks the fixed numbers the toolkit builds on: the internal unit system, physical constants,
 * geometry tolerances, and G4Pow's precomputed values against the standard library. Two random
 * samplers are checked statistically. Each random test seeds the engine first, so its outcome
 * repeats from run to run.
 */
#include <gtest/gtest.h>

#include "G4GeometryTolerance.hh"
#include "G4PhysicalConstants.hh"
#include "G4Poisson.hh"
#include "G4Pow.hh"
#include "G4RandomDirection.hh"
#include "G4SystemOfUnits.hh"
#include "Randomize.hh"
#include "geomdefs.hh"

TEST(G4SystemOfUnits, InternalUnitsAreMillimetreNanosecondMeV) {
  // The internal units are millimetre, nanosecond, MeV and positron charge, each exactly 1. Other
  // units are multiples of them: an hour is 3600 s = 3600e9 ns, and a litre is 1e6 mm3.
  EXPECT_EQ(mm, 1.);
  EXPECT_EQ(ns, 1.);
  EXPECT_EQ(MeV, 1.);
  EXPECT_EQ(eplus, 1.);
  EXPECT_DOUBLE_EQ(ps, 1e-3);
  EXPECT_DOUBLE_EQ(us, 1e3);
  EXPECT_DOUBLE_EQ(hour, 3600e9);
  EXPECT_DOUBLE_EQ(liter, 1e6);
  EXPECT_DOUBLE_EQ(mL, cm3);
  EXPECT_DOUBLE_EQ(millielectronvolt, 1e-9);
}

// Reference values: CODATA 2006 (the CLHEP release's constants), relative tolerance 1e-8.
TEST(G4PhysicalConstants, AgreeWithCodata) {
  EXPECT_NEAR(electron_mass_c2 / MeV, 0.510998910, 1e-8);
  EXPECT_NEAR(c_light / (m / s), 299792458., 1e-6);
  // The absolute bounds are 1e-8 times each constant's size, so they act as relative tolerances.
  EXPECT_NEAR(fine_structure_const, 1 / 137.035999679, 1e-8 / 137);
  EXPECT_NEAR(Bohr_magneton / (eV / tesla), 5.7883817555e-5, 1e-8 * 5.79e-5);
  EXPECT_NEAR(nuclear_magneton / (eV / tesla), 3.1524512326e-8, 1e-8 * 3.15e-8);
}

TEST(geomdefs, ToleranceAndInfinity) {
  EXPECT_EQ(G4GeometryTolerance::GetInstance()->GetSurfaceTolerance(), 1e-9 * mm);
  EXPECT_EQ(G4GeometryTolerance::GetInstance()->GetAngularTolerance(), 1e-9 * rad);
  EXPECT_GT(kInfinity, 1e99);
}

TEST(G4Pow, TablesAgreeWithDirectComputation) {
  const G4Pow* g4pow = G4Pow::GetInstance();
  for (G4int z : {1, 8, 40, 82, 512, 600}) {
    EXPECT_NEAR(g4pow->Z13(z), std::cbrt(z), 1e-14 * z);
    EXPECT_NEAR(g4pow->Z23(z), std::pow(z, 2. / 3.), 1e-13 * z);
    EXPECT_NEAR(g4pow->logZ(z), std::log(z), 1e-14);
    EXPECT_NEAR(g4pow->powZ(z, 1.5), std::pow(z, 1.5), 1e-12 * std::pow(z, 1.5));
  }
  EXPECT_EQ(g4pow->factorial(10), 3628800.);
  EXPECT_NEAR(g4pow->logfactorial(100), 363.73937555556347, 1e-10);
}

TEST(G4RandomDirection, UnitVectorsWithinTheCone) {
  G4Random::setTheSeed(12345);
  G4double sumZ = 0.;
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    const G4ThreeVector d = G4RandomDirection();
    ASSERT_NEAR(d.mag(), 1., 1e-12);
    sumZ += d.z();
    ASSERT_GE(G4RandomDirection(0.9).z(), 0.9);
  }
  // An isotropic <cos theta> is 0 with standard deviation 1/sqrt(3n).
  EXPECT_NEAR(sumZ / n, 0., 5. / std::sqrt(3. * n));
  const G4double u = G4UniformRand();
  EXPECT_TRUE(u > 0. && u < 1.);
}

// Mean and variance of a Poisson distribution are both the mean; fixed seed, 5 sigma bands.
TEST(G4Poisson, MeanAndVarianceOnBothSidesOfTheMethodBorder) {
  G4Random::setTheSeed(271828);
  for (const G4double mean : {0.3, 4., 15.5, 40., 1e4}) {
    const int n = 20000;
    G4double sum = 0., sum2 = 0.;
    for (int i = 0; i < n; ++i) {
      const auto k = static_cast<G4double>(G4Poisson(mean));
      ASSERT_GE(k, 0.);
      sum += k;
      sum2 += k * k;
    }
    const G4double m = sum / n;
    const G4double var = sum2 / n - m * m;
    // The standard error of the mean is sqrt(mean/n). For mean 4 and n = 20000 the 5-sigma band is
    // 5*sqrt(2e-4), about 0.071.
    EXPECT_NEAR(m, mean, 5. * std::sqrt(mean / n)) << mean;
    // A sample variance spreads by about mean*sqrt(2/n) for large means. The added 0.1 widens the
    // band for small means, where that term alone is too narrow.
    EXPECT_NEAR(var, mean, 5. * mean * std::sqrt(2. / n) + 0.1) << mean;
  }
  EXPECT_EQ(G4Poisson(0.), 0);
}
