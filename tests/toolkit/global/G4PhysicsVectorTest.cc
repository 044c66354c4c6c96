// Physics vectors: node layout, bin search, linear and spline interpolation, inversion, storage.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "G4PhysicsFreeVector.hh"
#include "G4PhysicsLinearVector.hh"
#include "G4PhysicsLogVector.hh"
#include "G4PhysicsTable.hh"

namespace {

// Writes each node's value from that node's own energy and leaves the energies untouched, so a
// vector built from a grid holds f sampled exactly at its nodes.
template <typename F>
void Fill(G4PhysicsVector& v, F f) {
  for (std::size_t i = 0; i < v.GetVectorLength(); ++i) v.PutValue(i, f(v.Energy(i)));
}

}  // namespace

TEST(G4PhysicsVector, LogAndLinearGridsHaveExactEndsAndFindTheirBins) {
  // 80 bins give 81 nodes. Both ends must be stored exactly rather than rebuilt from the log step.
  // Node 10 is 1e-2 because 80 bins over 8 decades make 10 bins per decade.
  G4PhysicsLogVector logv(1e-3, 1e5, 80);
  ASSERT_EQ(logv.GetVectorLength(), 81u);
  EXPECT_EQ(logv.Energy(0), 1e-3);
  EXPECT_EQ(logv.Energy(80), 1e5);
  EXPECT_NEAR(logv.Energy(10), 1e-2, 1e-15);
  G4PhysicsLinearVector linv(0.0, 10.0, 5);
  EXPECT_EQ(linv.Energy(5), 10.0);
  for (const G4PhysicsVector* v :
       {static_cast<const G4PhysicsVector*>(&logv), static_cast<const G4PhysicsVector*>(&linv)}) {
    // GetBin(e) must return i for any e in [Energy(i), Energy(i+1)). The probes are the lower
    // edge, the next double above it, and the last double below the next node, where rounding
    // would most easily land a search in the wrong bin.
    for (std::size_t i = 0; i + 1 < v->GetVectorLength(); ++i) {
      // At a node, just above it and just below the next one.
      for (G4double e : {v->Energy(i), std::nextafter(v->Energy(i), 1e9),
                         std::nextafter(v->Energy(i + 1), 0.0)}) {
        if (e <= v->GetMinEnergy()) continue;
        EXPECT_EQ(v->GetBin(e), i) << "energy " << e;
      }
    }
  }
}

TEST(G4PhysicsVector, LinearInterpolationAndEndValuesOutside) {
  // Nodes 1, 2 and 4 carry 10, 20 and 0. Worked example: at 3.0 the value is 20 +
  // (3-2)/(4-2)*(0-20) = 10. Outside the range the nearest end value is returned: 10 below 1 and 0
  // above 4.
  G4PhysicsFreeVector v(std::vector<G4double>{1.0, 2.0, 4.0}, {10.0, 20.0, 0.0});
  std::size_t hint = 0;
  const struct {
    G4double e, value;
  } cases[] = {{0.5, 10.0}, {1.0, 10.0}, {1.5, 15.0}, {3.0, 10.0}, {4.0, 0.0}, {9.0, 0.0}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(v.Value(c.e), c.value) << c.e;
    EXPECT_DOUBLE_EQ(v.Value(c.e, hint), c.value) << c.e;  // any hint gives the same answer
  }
  EXPECT_DOUBLE_EQ(v.LogVectorValue(1.5, std::log(1.5)), 15.0);
}

TEST(G4PhysicsVector, ClampedSplineReproducesACubicExactly) {
  // A clamped spline given the exact end slopes reproduces any cubic, so on uneven nodes the only
  // error left is round-off, hence the 1e-12 bound.
  auto f = [](G4double x) { return 2.0 - x + 0.5 * x * x - 0.1 * x * x * x; };
  auto df = [](G4double x) { return -1.0 + x - 0.3 * x * x; };
  G4PhysicsFreeVector v(std::vector<G4double>{0.0, 0.7, 1.1, 2.5, 3.0, 4.2},
                        std::vector<G4double>(6, 0.0));
  Fill(v, f);
  v.FillSecondDerivatives(G4SplineType::FixedEdges, df(0.0), df(4.2));
  for (G4double x = 0.0; x <= 4.2; x += 0.05) EXPECT_NEAR(v.Value(x), f(x), 1e-12) << x;
}

TEST(G4PhysicsVector, SplineOfASmoothFunctionBeatsLinearInterpolation) {
  // Two identical 30-bin log grids, one left linear and one given spline coefficients, so any
  // difference in results comes from the interpolation alone.
  G4PhysicsLogVector linear(1.0, 1000.0, 30), spline(1.0, 1000.0, 30);
  auto f = [](G4double e) { return std::log(e) * std::sqrt(e); };
  Fill(linear, f);
  Fill(spline, f);
  for (G4SplineType type : {G4SplineType::Base, G4SplineType::SimpleSpline}) {
    spline.FillSecondDerivatives(type);
    G4double worstLinear = 0.0, worstSpline = 0.0;
    for (G4double e = 5.0; e < 500.0; e *= 1.07) {  // away from the end conditions
      worstLinear = std::max(worstLinear, std::abs(linear.Value(e) / f(e) - 1.0));
      worstSpline = std::max(worstSpline, std::abs(spline.Value(e) / f(e) - 1.0));
    }
    EXPECT_LT(worstSpline, 1e-3);
    EXPECT_LT(worstSpline, 0.1 * worstLinear);
  }
}

TEST(G4PhysicsVector, InversionAndCumulativeSampling) {
  // Inverting a table that rises 0, 4, 10 over energies 1, 2, 3: value 2 is halfway up the first
  // bin, giving 1.5, and 7 is halfway up the second, giving 2.5. Values outside 0..10 clamp to the
  // end energies.
  G4PhysicsFreeVector range(std::vector<G4double>{1.0, 2.0, 3.0}, {0.0, 4.0, 10.0});
  EXPECT_DOUBLE_EQ(range.GetEnergy(2.0), 1.5);
  EXPECT_DOUBLE_EQ(range.GetEnergy(7.0), 2.5);
  EXPECT_DOUBLE_EQ(range.GetEnergy(-1.0), 1.0);
  EXPECT_DOUBLE_EQ(range.GetEnergy(11.0), 3.0);
  EXPECT_DOUBLE_EQ(range.FindLinearEnergy(0.2), 1.5);  // 0.2 of 10 is 2
  EXPECT_DOUBLE_EQ(range.FindLinearEnergy(1.0), 3.0);
}

TEST(G4PhysicsVector, ScaleStoreAndRetrieve) {
  G4PhysicsLogVector v(1.0, 100.0, 4, true);
  Fill(v, [](G4double e) { return 3.0 * e; });
  // Energies scale by 2 and values by 0.5. The top node becomes 200 with value 3*100*0.5 = 150,
  // and the node at 10 becomes 20 with value 15.
  v.ScaleVector(2.0, 0.5);
  EXPECT_DOUBLE_EQ(v.GetMaxEnergy(), 200.0);
  EXPECT_DOUBLE_EQ(v.Value(200.0), 150.0);
  EXPECT_NEAR(v.Value(20.0), 15.0, 1e-12);

  // The process id in the file name keeps concurrent test processes from sharing one file.
  const std::string path = "pv_" + std::to_string(getpid()) + ".dat";
  for (G4bool ascii : {true, false}) {
    {
      std::ofstream out(path, std::ios::binary);
      ASSERT_TRUE(v.Store(out, ascii));
    }
    G4PhysicsFreeVector back;
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(back.Retrieve(in, ascii));
    ASSERT_EQ(back.GetVectorLength(), v.GetVectorLength());
    for (std::size_t i = 0; i < v.GetVectorLength(); ++i) {
      EXPECT_DOUBLE_EQ(back.Energy(i), v.Energy(i));
      EXPECT_DOUBLE_EQ(back[i], v[i]);
    }
  }
  {
    std::ofstream out(path);
    out << "1 2 3 4\n";  // the two counts disagree
  }
  G4PhysicsFreeVector broken;
  std::ifstream in(path);
  EXPECT_FALSE(broken.Retrieve(in, true));
  std::remove(path.c_str());
}

TEST(G4PhysicsTable, OwnsNothingUntilClearAndDestroyAndFlagsEntries) {
  G4PhysicsTable table;
  // Inserting at index 2 of an empty table grows it to three entries and leaves entries 0 and 1
  // null.
  table.insertAt(2, new G4PhysicsLogVector(1.0, 10.0, 2));
  ASSERT_EQ(table.entries(), 3u);
  EXPECT_EQ(table(0), nullptr);
  EXPECT_TRUE(table.GetFlag(2));
  table.ClearFlag(2);
  EXPECT_FALSE(table.GetFlag(2));
  table.ResetFlagArray();
  EXPECT_TRUE(table.GetFlag(0));
  // clearAndDestroy is the call that deletes the inserted vector before the table is emptied.
  table.clearAndDestroy();
  EXPECT_TRUE(table.isEmpty());
}
