// Small pieces shared by the command classes: naming a parameter with its omission rules, and
// re-expressing dimensioned values in the command's default unit so that a range expression
// ("Width>0", written in the default unit) is checked whatever unit the user typed.

#ifndef detail_CommandSetup_hh
#define detail_CommandSetup_hh

#include "G4String.hh"
#include "G4Types.hh"

class G4UIparameter;

namespace detail {

void NameParameter(G4UIparameter* parameter, const char* name, G4bool omittable,
                   G4bool currentAsDefault);

// For a list "v1 [v2 v3] unit" of nValues numbers and a unit parameter, returns the list with
// the numbers converted to the unit parameter's default unit; returns the list unchanged when
// there is no default unit, the unit is omitted but required, the text is not a well-formed
// value with an accepted unit, or a converted value would not be finite (the command's own
// checks then refuse it).
G4String InDefaultUnit(const G4String& parameterList, std::size_t nValues,
                       G4UIparameter& unitParameter);

}  // namespace detail

#endif
