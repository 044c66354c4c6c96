/*
 * Validates one parameter value in three steps and stops at the first failure: type syntax, then
 * the range expression for numeric types, then the candidate list. Each failure returns its own
 * status code and fills in a reason text.
 */
#include "detail/ParameterCheck.hh"

#include <cctype>
#include <cstdlib>

#include "G4Tokenizer.hh"
#include "G4UIcommandStatus.hh"
#include "G4UIparameter.hh"
#include "detail/RangeExpression.hh"
#include "detail/ValueSyntax.hh"

namespace detail {

namespace {
G4bool HasType(const G4String& value, char type, G4String& expected) {
  // The type letter is compared without regard to case. Letters other than B, I, L and D accept
  // any text.
  switch (std::toupper(static_cast<unsigned char>(type))) {
    case 'B':
      expected = "a boolean (1 0 true false yes no y n t f)";
      return IsBool(value);
    case 'I':
      expected = "an integer";
      return IsInt(value);
    case 'L':
      expected = "a long integer";
      return IsLongInt(value);
    case 'D':
      expected = "a number";
      return IsDouble(value);
    default:
      return true;
  }
}

G4bool IsCandidate(const G4String& value, const G4String& candidates) {
  G4Tokenizer next(candidates);
  // Matching is exact and case-sensitive, and the walk stops at the first empty token.
  for (G4String candidate = next(); !candidate.empty(); candidate = next()) {
    if (candidate == value) return true;
  }
  return false;
}
}  // namespace

G4int CheckParameterValue(const G4UIparameter& parameter, const G4String& value, G4String& reason) {
  G4String expected;
  const char type = parameter.GetParameterType();
  if (!HasType(value, type, expected)) {
    reason = "'" + value + "' is not " + expected;
    return fParameterUnreadable;
  }
  const G4String& range = parameter.GetParameterRange();
  // Range expressions are evaluated only for the letters I, L and D in either case. A boolean
  // parameter with a range skips this step.
  const G4bool numeric = G4String("IiLlDd").find(type) != G4String::npos;
  if (!range.empty() && numeric) {
    G4String error;
    const RangeExpression::Variable variable{parameter.GetParameterName(),
                                             std::strtod(value.c_str(), nullptr)};
    if (!RangeExpression::Holds(range, {variable}, error)) {
      // For type d with range "x>0", the value "-1" gives "-1 is out of range (x>0)". A malformed
      // range gives the parser's message instead.
      reason = error.empty() ? value + " is out of range (" + range + ")" : error;
      return fParameterOutOfRange;
    }
  }
  const G4String& candidates = parameter.GetParameterCandidates();
  if (!candidates.empty() && !IsCandidate(value, candidates)) {
    reason = "'" + value + "' is not one of the candidates (" + candidates + ")";
    return fParameterOutOfCandidates;
  }
  return 0;
}

}  // namespace detail
