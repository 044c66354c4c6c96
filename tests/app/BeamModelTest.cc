// The correlated beam model: its correlation factor, and draws that keep the momentum range and
// carry the factor's correlations.

#include <gtest/gtest.h>

#include <cmath>

#include "BeamModel.hh"
#include "EngineRandom.hh"
#include "Randomize.hh"
#include "TH1F.h"
#include "TRandom3.h"

namespace {

using Matrix = BeamModel::Factor;

Matrix Correlations(const BeamModel::Factor& l) {
  Matrix c{};
  for (std::size_t i = 0; i < BeamModel::kVariables; ++i) {
    for (std::size_t j = 0; j < BeamModel::kVariables; ++j) {
      for (std::size_t k = 0; k < BeamModel::kVariables; ++k) {
        c[i][j] += l[i][k] * l[j][k];
      }
    }
  }
  return c;
}

// The factor is given to six digits: its rows have unit length to 1e-5, and L times its transpose
// has the measured correlations p-x 0.501, y-y' 0.612 and x-x' 0.375.
TEST(BeamModelTest, FactorGivesACorrelationMatrixWithTheMeasuredCorrelations) {
  const Matrix c = Correlations(BeamModel::kCorrelationFactor);
  for (std::size_t i = 0; i < BeamModel::kVariables; ++i) {
    EXPECT_NEAR(c[i][i], 1., 1e-5) << "row " << i;
    for (std::size_t j = i + 1; j < BeamModel::kVariables; ++j) {
      EXPECT_EQ(BeamModel::kCorrelationFactor[i][j], 0.) << "above the diagonal: " << i << j;
    }
  }
  EXPECT_NEAR(c[BeamModel::kP][BeamModel::kX], 0.501, 5e-4);
  EXPECT_NEAR(c[BeamModel::kY][BeamModel::kYPrime], 0.612, 5e-4);
  EXPECT_NEAR(c[BeamModel::kX][BeamModel::kXPrime], 0.375, 5e-4);
}

// A model of independent Gaussian variables (p truncated to the histogram's 0.070-0.074 GeV/c),
// drawn 10^5 times. Each sample correlation is known to about 0.003 (one sigma); the tolerance
// is 0.015.
TEST(BeamModelTest, DrawsKeepTheMomentumRangeAndCarryTheFactorsCorrelations) {
  BeamModel model;
  TRandom3 source(12345);
  for (int i = 0; i < 20000; ++i) {
    G4double p = 0.;
    do {
      p = source.Gaus(0.072, 0.0008);
    } while (p < 0.07 || p >= 0.074);
    model.Fill({p, source.Gaus(0., 1.), source.Gaus(0.1, 0.9), source.Gaus(0., 0.025),
                source.Gaus(0.002, 0.035)});
  }
  G4String problem;
  ASSERT_TRUE(model.Prepare(problem)) << problem;
  EXPECT_NEAR(model.GetAngleSigma(BeamModel::kXPrime), 0.025, 0.001);
  EXPECT_NEAR(model.GetAngleMean(BeamModel::kYPrime), 0.002, 0.001);

  CLHEP::HepRandom::setTheSeed(2024);
  EngineRandom random;
  const int draws = 100000;
  BeamModel::Variables sum{};
  Matrix products{};
  for (int n = 0; n < draws; ++n) {
    const BeamModel::Variables v = model.Draw(random);
    EXPECT_GE(v[BeamModel::kP], 0.07 * (1. - 1e-12));
    EXPECT_LE(v[BeamModel::kP], 0.074 * (1. + 1e-12));
    for (std::size_t i = 0; i < BeamModel::kVariables; ++i) {
      sum[i] += v[i];
      for (std::size_t j = 0; j < BeamModel::kVariables; ++j) {
        products[i][j] += v[i] * v[j];
      }
    }
  }
  const Matrix expected = Correlations(BeamModel::kCorrelationFactor);
  for (std::size_t i = 0; i < BeamModel::kVariables; ++i) {
    const double mean = sum[i] / draws;
    EXPECT_NEAR(mean, model.GetMean(BeamModel::Variable(i)),
                0.02 * model.GetRms(BeamModel::Variable(i)))
        << "variable " << i;
    for (std::size_t j = 0; j < i; ++j) {
      const double meanJ = sum[j] / draws;
      const double covariance = products[i][j] / draws - mean * meanJ;
      const double varianceI = products[i][i] / draws - mean * mean;
      const double varianceJ = products[j][j] / draws - meanJ * meanJ;
      EXPECT_NEAR(covariance / std::sqrt(varianceI * varianceJ), expected[i][j], 0.015)
          << "variables " << i << " and " << j;
    }
  }
}

// The draws of ROOT that the model makes follow the toolkit's engine: the same seeds give the
// same draws.
TEST(BeamModelTest, EngineRandomDrawsFollowTheToolkitEngine) {
  TH1F histogram("engineRandomTest", "", 10, 0., 1.);
  histogram.SetDirectory(nullptr);
  for (int bin = 0; bin < 10; ++bin) {
    histogram.Fill(0.05 + 0.1 * bin, 1. + bin);
  }
  EngineRandom random;
  auto draw = [&] {
    return std::array<double, 3>{random.Rndm(), random.Gaus(1., 2.), histogram.GetRandom(&random)};
  };
  CLHEP::HepRandom::setTheSeed(99);
  const auto first = draw();
  CLHEP::HepRandom::setTheSeed(99);
  EXPECT_EQ(draw(), first);
  CLHEP::HepRandom::setTheSeed(99);
  EXPECT_EQ(G4UniformRand(), first[0]);
}

}  // namespace
