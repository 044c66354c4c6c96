/*
 * Tests detail::RangeExpression::Holds, which evaluates a range condition over named parameter
 * values and returns whether it holds. It fills the error string when the text cannot be parsed.
 * The first test covers comparisons, negation, && and ||, parentheses, negative literals and
 * number forms such as 1e1 and .5. The second test expects false plus a matching message for each
 * malformed expression.
 */
#include <gtest/gtest.h>

#include "detail/RangeExpression.hh"

using detail::RangeExpression;

TEST(RangeExpression, Geant4OperatorsAndPrecedence) {
  const std::vector<RangeExpression::Variable> vars{{"x", 2.}, {"y", -1.5}, {"fNb", 0.}};
  const std::pair<const char*, bool> cases[] = {
      {"x>0", true},
      {"x>=2 && x<=2", true},
      {"x>2 || y<0", true},
      {"x>2 || y>0", false},
      {"fNb>=0", true},
      {"fNb>0", false},
      {"!(x>1)", false},
      {"x != 2", false},
      {"x == 2.0", true},
      {"y > -2", true},
      {"y < -1.6", false},
      {"x>1 && y<0 || fNb>5", true},
      {"x>1 && (y>0 || fNb>5)", false},
      {"1e1 > x", true},
      {".5 < x", true},
  };
  for (const auto& [expression, expected] : cases) {
    G4String error;
    EXPECT_EQ(RangeExpression::Holds(expression, vars, error), expected) << expression;
    // A well-formed expression leaves the error text empty even when its result is false.
    EXPECT_EQ(error, "") << expression;
  }
}

TEST(RangeExpression, MalformedExpressionsAreReported) {
  const std::vector<RangeExpression::Variable> vars{{"x", 1.}};
  const std::pair<const char*, const char*> cases[] = {
      {"z>0", "unknown parameter name 'z'"},
      {"x>", "a number or a parameter name expected"},
      {"(x>0", "missing ')'"},
      {"x>0)", "unexpected ')'"},
      {"x>0 ; x<3", "unexpected character ';'"},
      {"x*2>0", "unexpected character '*'"},
  };
  for (const auto& [expression, why] : cases) {
    G4String error;
    EXPECT_FALSE(RangeExpression::Holds(expression, vars, error)) << expression;
    EXPECT_NE(error.find(why), std::string::npos) << expression << ": " << error;
  }
}
