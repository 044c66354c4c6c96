// Colours as vis commands take them: a name from G4Colour's map ("red", "grey", ...) or
// numbers "red green blue [opacity]", each in [0, 1].

#ifndef detail_ColourValue_hh
#define detail_ColourValue_hh

#include "G4Colour.hh"
#include "globals.hh"

namespace detail {

// Returns an empty string and sets colour, or says why the words are no colour.
G4String ParseColour(const G4String& words, G4Colour& colour);

}  // namespace detail

#endif
