// The compiled-in XCOM table: complete, exact on its grid, edges and thresholds handled.
#include <gtest/gtest.h>

#include <cmath>

#include "G4SystemOfUnits.hh"
#include "detail/XcomTable.hh"

using detail::XcomChannel;
using detail::XcomTable;

// Each element from Z = 1 to kMaxZ spans 1 keV to 100 GeV, with 80 grid energies plus two entries
// for every absorption edge, so the grid size tells whether any edge lost a node.
TEST(XcomTable, HoldsEveryElementOnTheFullGrid) {
  const XcomTable& table = XcomTable::Instance();
  for (G4int z = 1; z <= XcomTable::kMaxZ; ++z) {
    const detail::XcomElement& element = table.Element(z);
    EXPECT_EQ(element.Z, z);
    EXPECT_DOUBLE_EQ(element.energy.front(), 1. * keV) << "Z = " << z;
    EXPECT_DOUBLE_EQ(element.energy.back(), 100. * GeV) << "Z = " << z;
    EXPECT_EQ(element.energy.size(), 80 + 2 * element.edges.size()) << "Z = " << z;
  }
  // Hydrogen has no edges, so by the size check above its grid holds exactly 80 energies.
  EXPECT_TRUE(table.Element(1).edges.empty());
  // Iodine: K edge at 33.17 keV, then L1, L2, L3 (XCOM).
  const detail::XcomElement& iodine = table.Element(53);
  ASSERT_GE(iodine.edges.size(), 4u);
  EXPECT_EQ(iodine.edges[0].label, "K");
  EXPECT_NEAR(iodine.edges[0].energy / keV, 33.1694, 1e-3);
  // The jump ratio is the photoelectric cross section just above the K edge over the one just
  // below: 7393 / 1224 ≈ 6.04 barn ratio, the same two values read back at the edge further down.
  EXPECT_NEAR(iodine.edges[0].jumpRatio, 7393. / 1224., 1e-9);
  EXPECT_EQ(iodine.edges[1].label, "L1");
}

TEST(XcomTable, InterpolatesLogLogAndTakesTheUpperValueAtAnEdge) {
  const XcomTable& table = XcomTable::Instance();
  auto barns = [&](G4int z, XcomChannel channel, G4double energy) {
    return table.CrossSection(z, channel, energy) / barn;
  };
  // Rows of xcom_elements.tsv (barn/atom): Na at 80 and 100 keV, I around its K edge.
  EXPECT_NEAR(barns(11, XcomChannel::incoherent, 80. * keV), 5.497, 1e-12);
  // Log-log interpolation at the geometric mean of 80 and 100 keV lands halfway in ln sigma,
  // giving the geometric mean of the two tabulated values, sqrt(5.497 × 5.291) ≈ 5.393 barn.
  EXPECT_NEAR(barns(11, XcomChannel::incoherent, std::sqrt(80. * 100.) * keV),
              std::sqrt(5.497 * 5.291), 1e-12);
  const G4double edge = 33.1694 * keV;
  EXPECT_NEAR(barns(53, XcomChannel::photoelectric, edge), 7.393e+03, 1e-9);
  // A point 1e-9 below the edge interpolates from the lower side and gives about 1224 barn, while
  // the edge energy itself gives the upper 7393 barn.
  EXPECT_NEAR(barns(53, XcomChannel::photoelectric, edge * (1. - 1e-9)), 1.224e+03, 1e-3);
}

TEST(XcomTable, PairProductionVanishesAtItsThresholds) {
  const XcomTable& table = XcomTable::Instance();
  // Pair production on the nucleus needs 2 m_e c^2 ≈ 1.022 MeV and on an electron 4 m_e c^2 ≈
  // 2.044 MeV, so 1.0 and 2.0 MeV must both give exactly zero.
  EXPECT_EQ(table.CrossSection(53, XcomChannel::pairNuclear, 1.0 * MeV), 0.);
  EXPECT_EQ(table.CrossSection(53, XcomChannel::pairElectron, 2.0 * MeV), 0.);
  EXPECT_GT(table.CrossSection(53, XcomChannel::pairNuclear, 1.03 * MeV), 0.);
  EXPECT_NEAR(table.CrossSection(53, XcomChannel::pairNuclear, 10. * MeV) / barn, 5.632, 1e-12);
}
