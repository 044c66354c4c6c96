// The checks of one parameter value (type, range, candidates) with the reason for a refusal,
// which G4UIparameter::CheckNewValue reduces to a status code and the command reports in full.

#ifndef detail_ParameterCheck_hh
#define detail_ParameterCheck_hh

#include "G4String.hh"
#include "G4Types.hh"

class G4UIparameter;

namespace detail {

// Returns 0 or the refusal code (fParameterUnreadable, fParameterOutOfRange,
// fParameterOutOfCandidates); on refusal, reason says what is wrong with the value.
G4int CheckParameterValue(const G4UIparameter& parameter, const G4String& value, G4String& reason);

}  // namespace detail

#endif
