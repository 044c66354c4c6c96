// The run histograms' fills: which histograms each fill feeds, with which values (positions in
// cm, momenta in MeV/c), the straight-line extrapolation of the positron and the guard against
// values that are not finite.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "RunHistograms.hh"
#include "TH1.h"
#include "TH2.h"

namespace {

using Id = RunHistograms::Id;

class RunHistogramsTest : public ::testing::Test {
 protected:
  // Every test books a fresh set, and TearDown deletes each of the kCount histograms.
  void SetUp() override { fHistograms.Book(); }
  // Without an output file ROOT's current directory keeps the histograms but does not delete them.
  void TearDown() override {
    for (std::size_t i = 0; i < RunHistograms::kCount; ++i) delete fHistograms.Get(Id(i));
  }

  // The histograms that hold entries.
  std::vector<Id> Filled() const {
    std::vector<Id> filled;
    for (std::size_t i = 0; i < RunHistograms::kCount; ++i) {
      // Entries, not contents, are counted, so a fill that lands in under- or overflow still
      // counts.
      if (fHistograms.Get(Id(i))->GetEntries() > 0) filled.push_back(Id(i));
    }
    return filled;
  }

  // The content of the bin of x (under- and overflow included).
  double At(Id id, double x) const {
    const TH1* histogram = fHistograms.Get(id);
    // FindFixBin never extends the axis, so a value outside the range maps to the under- or
    // overflow bin.
    return histogram->GetBinContent(histogram->FindFixBin(x));
  }

  void SaveEverything() {
    // Positions are given in mm and read back in cm: the pion's z of -1500 mm lands in the bin of
    // -150.
    fHistograms.SavePionStart({1., 2., -1500.}, {0., 30., 70.});
    fHistograms.SaveMuonStart({3., 4., 1.}, {0., 0., 29.79});
    fHistograms.SavePositronStart({10., 0., 0.}, {30., 0., 40.});
    fHistograms.SaveT1({5., 5., 18.4}, {30., 0., 40.});
    fHistograms.SaveT3({40., 0., 68.9}, {30., 0., 40.});
    fHistograms.SaveT1dEdX(1.2, 3.);
    fHistograms.SaveT3dEdX(1.5, 6.);
  }

  RunHistograms fHistograms;
};

TEST_F(RunHistogramsTest, EachFillFeedsItsOwnHistograms) {
  SaveEverything();
  fHistograms.FillUntriggeredHistos();
  // Each fill adds its own histograms: 6 untriggered, 11 semi-triggered, 14 triggered, then 17 for
  // the target stop, 48 in all.
  EXPECT_EQ(Filled(),
            (std::vector<Id>{RunHistograms::kPionStartR, RunHistograms::kPionStartZ,
                             RunHistograms::kPionStartPR, RunHistograms::kPionStartPZ,
                             RunHistograms::kPionStartPRP, RunHistograms::kPionStartPZP}));
  EXPECT_EQ(At(RunHistograms::kPionStartZ, -150.), 1.);
  // PRP is the transverse momentum over the total: 30 / hypot(30, 70).
  EXPECT_EQ(At(RunHistograms::kPionStartPRP, 30. / std::hypot(30., 70.)), 1.);

  fHistograms.FillSemiTriggeredHistos();
  EXPECT_EQ(Filled().size(), 6u + 11u);
  fHistograms.FillTriggeredHistos();
  EXPECT_EQ(Filled().size(), 6u + 11u + 14u);
  fHistograms.SavePionStop({1., 2., 3.});
  fHistograms.FillTargetStopHistos();
  EXPECT_EQ(Filled().size(), 48u);
}

TEST_F(RunHistogramsTest, TargetStopFillsOnlyForAStopWithoutZeroComponentsAndOnlyOnce) {
  SaveEverything();
  // A stop with any zero component, the origin included, fills nothing.
  for (const G4ThreeVector& stop : {G4ThreeVector(0., 0., 0.), G4ThreeVector(0., 1., 2.),
                                    G4ThreeVector(1., 0., 2.), G4ThreeVector(1., 2., 0.)}) {
    fHistograms.SavePionStop(stop);
    fHistograms.FillTargetStopHistos();
    EXPECT_TRUE(Filled().empty()) << stop;
  }
  fHistograms.SavePionStop({3., 4., 2.});
  fHistograms.FillTargetStopHistos();
  // The stop (3, 4, 2) mm has r = 5 mm, so 0.5 cm, and z = 0.2 cm.
  EXPECT_EQ(At(RunHistograms::kPionStopR, 0.5), 1.);
  EXPECT_EQ(At(RunHistograms::kPionStopZ, 0.2), 1.);
  // The muon's momentum (0, 0, 29.79) lies wholly along z, so PZP is 1.
  EXPECT_EQ(At(RunHistograms::kMuonStartPZP, 1.), 1.);
  // The positron from (10, 0, 0) mm along (0.6, 0, 0.8) reaches z = 66 mm at r = 59.5 mm.
  EXPECT_EQ(At(RunHistograms::kPositronT3ExpectedR, 5.95), 1.);
  // The T3 hit at (40, 0, 68.9) has r = 40 mm, so the difference is (59.5 - 40) / 10 cm.
  EXPECT_EQ(At(RunHistograms::kPositronT3DifferenceR, (59.5 - 40.) / 10.), 1.);
  // T3 and the start carry the same momentum, so the PZP difference is 0.
  EXPECT_EQ(At(RunHistograms::kPositronT3DifferencePZP, 0.), 1.);
  const std::size_t filled = Filled().size();
  EXPECT_EQ(filled, 2u + 6u + 6u + 3u);
  // A second call for the same stop adds nothing.
  fHistograms.FillTargetStopHistos();
  EXPECT_EQ(fHistograms.Get(RunHistograms::kPionStopR)->GetEntries(), 1.);
}

TEST_F(RunHistogramsTest, ExtrapolatedRadiusFollowsTheStartDirection) {
  const struct {
    G4ThreeVector start;
    G4ThreeVector momentum;
    double z;
    double radius;
  } cases[] = {
      {{0., 0., 0.}, {0., 0., 1.}, 19.92, 0.},    {{0., 0., 0.}, {0., 0., 1.}, 66., 0.},
      {{10., 0., 0.}, {0.6, 0., 0.8}, 66., 59.5}, {{10., 0., 0.}, {6., 0., 8.}, 66., 59.5},
      {{0., 3., 10.}, {0., 4., -3.}, 4., 11.},
  };
  for (const auto& c : cases) {
    // In the last case, going from z = 10 to z = 4 along (0, 4, -3) takes twice the momentum
    // vector, so y = 3 + 8 = 11.
    EXPECT_NEAR(RunHistograms::ExtrapolatedRadius(c.start, c.momentum, c.z), c.radius, 1e-12);
  }
  // A momentum with no z component never reaches the plane, and the result is not finite.
  EXPECT_FALSE(std::isfinite(RunHistograms::ExtrapolatedRadius({}, {1., 0., 0.}, 66.)));
}

TEST_F(RunHistogramsTest, APositronAlongTheAxisMissesT1ByItsRadius) {
  fHistograms.SavePositronStart({0., 0., 0.}, {0., 0., 40.});
  fHistograms.SaveT1({3., 4., 18.4}, {0., 0., 40.});
  fHistograms.SaveT1dEdX(1.2, 3.);
  fHistograms.FillSemiTriggeredHistos();
  EXPECT_EQ(At(RunHistograms::kPositronT1ExpectedR, 0.), 1.);
  // The positron starts on the axis and moves along z, so the expected radius is 0, while T1 is
  // hit at (3, 4) mm, 0.5 cm off.
  EXPECT_EQ(At(RunHistograms::kPositronT1DifferenceR, 0.5), 1.);
  // dE/dx is the deposit over the path length, 1.2 / 3.
  EXPECT_EQ(At(RunHistograms::kPositronT1dEdX, 1.2 / 3.), 1.);
  const auto* map =
      static_cast<const TH2*>(fHistograms.Get(RunHistograms::kPositronT1dEdXvPathLength));
  EXPECT_EQ(map->GetBinContent(map->FindFixBin(1., 1.2)), 1.);
}

TEST_F(RunHistogramsTest, ValuesThatAreNotFiniteAreLeftOut) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  fHistograms.SavePositronStart({0., 0., 0.}, {1., 0., 0.});  // no z component
  fHistograms.SaveT1({nan, nan, nan}, {nan, nan, nan});       // never reached
  fHistograms.SaveT1dEdX(0., 0.);
  fHistograms.FillSemiTriggeredHistos();
  // Only the deposit against the path length, both zero, is defined.
  EXPECT_EQ(Filled(), std::vector<Id>{RunHistograms::kPositronT1dEdXvPathLength});
  // With no entries GetMean returns 0, which shows the undefined 0 / 0 was not filled.
  EXPECT_EQ(fHistograms.Get(RunHistograms::kPositronT1dEdX)->GetMean(), 0.);
}

}  // namespace
