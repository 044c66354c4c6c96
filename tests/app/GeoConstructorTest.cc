// The constructor framework: rotation strings, names, child lookup and visibility messages.

#include <gtest/gtest.h>

#include <vector>

#include "CoutToCerr.hh"
#include "GeoConstructor.hh"
#include "support/CoutCapture.hh"

namespace {

// GetPiece is made public only so the death test can call the base version, which stops the
// program.
class Block : public GeoConstructor {
 public:
  using GeoConstructor::GeoConstructor;
  G4LogicalVolume* GetPiece() override { return GeoConstructor::GetPiece(); }
};

// OtherBlock adds nothing: it is a type that a plain Block cannot be cast to in the lookup errors.
class OtherBlock : public Block {
 public:
  using Block::Block;
};

// The message is compared exactly with everything written to cout while the string is parsed.
struct RotationCase {
  const char* spec;
  std::vector<double> rows;  // the nine elements, row by row
  const char* message;
};

// Names the case in test listings (CTest shows the parameter in each test's name).
void PrintTo(const RotationCase& c, std::ostream* os) {
  *os << '"' << c.spec << '"';
}

// kIdentity is what the parser returns for specifications it refuses outright or cannot read.
const std::vector<double> kIdentity = {1, 0, 0, 0, 1, 0, 0, 0, 1};
const std::vector<double> kZ90 = {0, -1, 0, 1, 0, 0, 0, 0, 1};

class RotationStringTest : public ::testing::TestWithParam<RotationCase> {};

TEST_P(RotationStringTest, GivesMatrixAndMessage) {
  const RotationCase& c = GetParam();
  CoutCapture capture;
  const G4RotationMatrix m = GeoConstructor::stringToRotationMatrix(c.spec);
  const double elements[] = {m.xx(), m.xy(), m.xz(), m.yx(), m.yy(),
                             m.yz(), m.zx(), m.zy(), m.zz()};
  for (int i = 0; i < 9; ++i) {
    EXPECT_NEAR(elements[i], c.rows[i], 1e-12) << c.spec << " element " << i;
  }
  EXPECT_EQ(capture.Out(), c.message);
}

// Comma-separated rotations are composed, lower-case axes are accepted and a trailing comma is
// ignored. A space after the comma keeps Z90 but reports the whole string, while a semicolon
// yields identity with its message. An empty string or an axis without an angle gives identity
// silently. The angle is read as a number, so "y9e1" is 90 degrees about y.
INSTANTIATE_TEST_SUITE_P(
    Cases, RotationStringTest,
    ::testing::Values(RotationCase{"Z90,Y90", {0, 0, 1, 1, 0, 0, 0, 1, 0}, ""},
                      RotationCase{"z90", kZ90, ""}, RotationCase{"Z90,", kZ90, ""},
                      RotationCase{"Z90, Y90", kZ90, " Invalid rotation specification: Z90, Y90\n"},
                      RotationCase{"Z90;Y90", kIdentity,
                                   "Invalid rotation specification: Z90;Y90\n"},
                      RotationCase{"Q90", kIdentity, " Invalid rotation specification: Q90\n"},
                      RotationCase{"", kIdentity, ""}, RotationCase{"Z", kIdentity, ""},
                      RotationCase{"X180", {1, 0, 0, 0, -1, 0, 0, 0, -1}, ""},
                      RotationCase{"y9e1", {0, 0, 1, 0, 1, 0, -1, 0, 0}, ""}));

// The lookup key is the local name at AddConstructor, so "B1" still finds the renamed child. The
// child's full name is not recomputed when the root is renamed.
TEST(GeoConstructorTest, NamesFollowTheTree) {
  Block root("/tarvo", static_cast<DetectorConstruction*>(nullptr));
  // The tree does not own its constructors: the test's blocks outlive the lookups.
  Block block("B1", &root);
  Block* child = &block;
  root.AddConstructor(child);
  EXPECT_EQ(root.GetName(), "/tarvo");
  EXPECT_EQ(child->GetName(), "/tarvo/B1");
  child->SetLocalName("B9");
  EXPECT_EQ(child->GetName(), "/tarvo/B9");
  EXPECT_EQ(&root.Get<GeoConstructor>("B1"), child);
  root.SetLocalName("/top");
  EXPECT_EQ(root.GetName(), "/top");
  EXPECT_EQ(child->GetName(), "/tarvo/B9");
}

// Lookup is case sensitive, the requested type is checked, and the same full name cannot be added
// twice. CoutToCerr sends the cout messages to stderr, where EXPECT_DEATH matches them.
TEST(GeoConstructorDeathTest, LookupErrorsStopTheProgram) {
  Block root("/tarvo", static_cast<DetectorConstruction*>(nullptr));
  Block b1("B1", &root);
  Block t2("T2", &root);
  root.AddConstructor(&b1);
  root.AddConstructor(&t2);
  EXPECT_DEATH(
      {
        CoutToCerr redirect;
        root.Get<GeoConstructor>("b1");
      },
      "Error in /tarvo\n   Undefined constructor requested b1\n   The choices are: \n"
      "        \"B1\" for constructor: /tarvo/B1\n        \"T2\" for constructor: /tarvo/T2\n"
      "(.|\n)*GeoConstructor::Get<>:");
  EXPECT_DEATH(
      {
        CoutToCerr redirect;
        root.Get<OtherBlock>("B1");
      },
      "Error in /tarvo\n  Cannot type cast B1 to requested class\n(.|\n)*Bad typecast");
  EXPECT_DEATH(
      {
        CoutToCerr redirect;
        Block again("B1", &root);
        root.AddConstructor(&again);
      },
      "Multiply defined constructor name /tarvo/B1\n(.|\n)*Multiple defines");
  EXPECT_DEATH(root.GetPiece(), "GeoConstructor::GetPiece\\(\\): Not implemented");
}

// SetVisible prints only when the value changes. SetVisibleDaughters reports the root, then only
// those children whose visibility changes, so the already visible B1 is skipped. The root's own
// visibility stays off.
TEST(GeoConstructorTest, VisibilityMessages) {
  Block root("/tarvo", static_cast<DetectorConstruction*>(nullptr));
  Block first("B1", &root);
  Block second("B2", &root);
  Block* b1 = &first;
  Block* b2 = &second;
  root.AddConstructor(b2);
  root.AddConstructor(b1);
  CoutCapture capture;
  b1->SetVisible(true);
  EXPECT_EQ(capture.Out(), "Set Visibility for /tarvo/B1 from 0 to 1\n");
  capture.Clear();
  b1->SetVisible(true);
  EXPECT_EQ(capture.Out(), "");

  root.SetVisibleDaughters(true);
  EXPECT_EQ(capture.Out(),
            "Set daughter visibility for /tarvo to 1\n"
            "Set Visibility for /tarvo/B2 from 0 to 1\n");
  EXPECT_FALSE(root.IsVisible());
  EXPECT_TRUE(b1->IsVisible());
  EXPECT_TRUE(b2->IsVisible());
}

}  // namespace
