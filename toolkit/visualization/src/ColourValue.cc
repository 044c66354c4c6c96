/*
 * Turns command words into a G4Colour. The first word is tried as a colour name; otherwise the
 * whole string must be three or four numbers in [0, 1]. The opacity defaults to 1 when only three
 * are given.
 */
#include "detail/ColourValue.hh"

#include <sstream>
#include <vector>

namespace detail {

G4String ParseColour(const G4String& words, G4Colour& colour) {
  std::istringstream in(words);
  G4String first;
  in >> first;
  if (G4Colour::GetColour(first, colour)) return G4String();
  std::vector<G4double> components;
  std::istringstream numbers(words);
  for (G4double value = 0.; numbers >> value;) {
    // Written as a negated range test, so a NaN component is refused as well.
    if (!(value >= 0. && value <= 1.)) {
      return "colour component " + std::to_string(value) + " is outside [0, 1]";
    }
    components.push_back(value);
  }
  // Without eof, extraction stopped at a non-number. For example, "0.2 0.3 x" reads two components
  // and is refused here rather than accepted.
  if (!numbers.eof() || components.size() < 3 || components.size() > 4) {
    return "\"" + words + "\" is neither a colour name (white, grey, red, ...) nor " +
           "\"red green blue [opacity]\"";
  }
  colour = G4Colour(components[0], components[1], components[2],
                    components.size() == 4 ? components[3] : 1.);
  return G4String();
}

}  // namespace detail
