// The syntax of command parameter values, as Geant4's parser accepts them: integers (with an
// optional sign, within the range of the type), decimal numbers (optional sign, digits with an
// optional point, optional exponent; no "nan" or "inf") and booleans (1 0 y n yes no t f true
// false, in any case).

#ifndef detail_ValueSyntax_hh
#define detail_ValueSyntax_hh

#include "G4String.hh"
#include "G4Types.hh"

namespace detail {

G4bool IsInt(const G4String& text);
G4bool IsLongInt(const G4String& text);
G4bool IsDouble(const G4String& text);
G4bool IsBool(const G4String& text);
// The value of a text for which IsBool holds (true for 1, y, yes, t, true).
G4bool BoolValue(const G4String& text);

}  // namespace detail

#endif
