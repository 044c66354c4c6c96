/*
 * Checks the process-wide table of unit definitions. It covers lookup by name or symbol, category
 * queries, the result for an unknown unit, adding a unit at run time, and the unit G4BestUnit
 * picks to print a value. A unit added here stays in the table for later tests.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "G4SystemOfUnits.hh"
#include "G4UnitsTable.hh"
#include "support/CoutCapture.hh"

TEST(G4UnitDefinition, LooksUpByNameOrSymbol) {
  // Values come back in internal units, so a centimetre is 10 because the millimetre is 1.
  EXPECT_DOUBLE_EQ(G4UnitDefinition::GetValueOf("cm"), 10.);
  EXPECT_DOUBLE_EQ(G4UnitDefinition::GetValueOf("centimeter"), 10.);
  EXPECT_DOUBLE_EQ(G4UnitDefinition::GetValueOf("GeV"), 1000.);
  EXPECT_DOUBLE_EQ(G4UnitDefinition::GetValueOf("us"), 1000.);
  EXPECT_DOUBLE_EQ(G4UnitDefinition::GetValueOf("mrad"), 1e-3);
  EXPECT_EQ(G4UnitDefinition::GetCategory("mm"), "Length");
  EXPECT_EQ(G4UnitDefinition::GetCategory("keV"), "Energy");
  EXPECT_EQ(G4UnitDefinition::GetCategory("ns"), "Time");
  EXPECT_EQ(G4UnitDefinition::GetCategory("deg"), "Angle");
  EXPECT_EQ(G4UnitDefinition::GetCategory("g/cm3"), "Volumic Mass");
  EXPECT_EQ(G4UnitDefinition::GetCategory("MeV/c"), "Momentum");
  EXPECT_DOUBLE_EQ(G4UnitDefinition::GetValueOf("GeV/c"), 1000.);
  EXPECT_TRUE(G4UnitDefinition::IsUnitDefined("mm2"));
  EXPECT_FALSE(G4UnitDefinition::IsUnitDefined("furlong"));
}

TEST(G4UnitDefinition, UnknownUnitWarnsAndGivesZero) {
  CoutCapture capture;
  EXPECT_EQ(G4UnitDefinition::GetValueOf("furlong"), 0.);
  EXPECT_EQ(G4UnitDefinition::GetCategory("furlong"), "None");
  EXPECT_NE(capture.Out().find("The unit 'furlong' does not exist"), std::string::npos);
}

TEST(G4UnitDefinition, UserUnitJoinsItsCategory) {
  // Constructing the definition is enough to enter it in the table. It is never deleted, so "mil"
  // stays defined for the rest of the process.
  new G4UnitDefinition("mil", "mil", "Length", 0.0254 * mm);
  EXPECT_DOUBLE_EQ(G4UnitDefinition::GetValueOf("mil"), 0.0254);
  EXPECT_EQ(G4UnitDefinition::GetCategory("mil"), "Length");
}

TEST(G4BestUnit, ChoosesTheLargestUnitLeavingAtLeastOne) {
  const struct {
    G4double value;
    const char* category;
    const char* expected;
  } cases[] = {{15 * mm, "Length", "1.5 cm"},
               {2.5 * m, "Length", "2.5 m"},
               {0.5 * nm, "Length", "5 Ang"},
               {-3 * keV, "Energy", "-3 keV"},
               {0., "Energy", "0 eV"},
               {0., "Length", "0 fm"},
               {1.2 * GeV, "Energy", "1.2 GeV"},
               {250 * ns, "Time", "250 ns"},
               {29.79 * MeV, "Momentum", "29.79 MeV/c"},
               {0.5 * keV, "Momentum", "500 eV/c"},
               {1.5e-3 * s, "Time", "1.5 ms"},
               {1e-20 * mm, "Length", "1e-08 fm"}};
  // Each case uses the largest unit that leaves a magnitude of at least 1: 15 mm gives 1.5 cm and
  // 0.5 nm gives 5 Ang. Zero takes the category's smallest unit, and 1e-20 mm, below every unit,
  // is shown in fm as 1e-08.
  for (const auto& c : cases) {
    std::ostringstream out;
    out << G4BestUnit(c.value, c.category);
    EXPECT_EQ(G4StrUtil::rstrip_copy(out.str()), c.expected) << c.value << " " << c.category;
  }
}

TEST(G4BestUnit, VectorUsesItsLargestComponent) {
  // All three components share one unit chosen from the largest magnitude, 20 mm, which gives cm;
  // the other components are scaled to match.
  const G4String text = G4BestUnit(G4ThreeVector(1 * mm, -20 * mm, 0.), "Length");
  EXPECT_EQ(G4StrUtil::rstrip_copy(text), "0.1 -2 0 cm");
}

TEST(G4BestUnitDeathTest, UnknownCategoryIsFatal) {
  EXPECT_DEATH(G4BestUnit(1., "Furlongs"), "units category 'Furlongs' does not exist");
}
