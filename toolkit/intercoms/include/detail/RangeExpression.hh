// Evaluates the range expressions of commands and parameters ("EventNb>0", "x>=0 && x<=2",
// "!(fNb<0)") with Geant4's rules: numbers and parameter names compared with < <= > >= == !=,
// combined with && || !, unary + and -, and parentheses; no other arithmetic.

#ifndef detail_RangeExpression_hh
#define detail_RangeExpression_hh

#include <vector>

#include "G4String.hh"
#include "G4Types.hh"

namespace detail {

class RangeExpression {
 public:
  struct Variable {
    G4String name;
    G4double value;
  };

  // True when the expression holds for the given variable values. A malformed expression, or
  // one naming an unknown variable, is false and error says why; otherwise error is emptied.
  static G4bool Holds(const G4String& expression, const std::vector<Variable>& variables,
                      G4String& error);
};

}  // namespace detail

#endif
