/*
 * Holds an RGBA colour whose four components are clamped into [0,1] by every constructor and
 * setter. It also maps a fixed set of lowercase colour names to predefined colours. Equality and
 * printing use all four components.
 */
#include "G4Colour.hh"

#include <ostream>

G4Colour::G4Colour(G4double r, G4double g, G4double b, G4double a)
    : red(Clamp(r)), green(Clamp(g)), blue(Clamp(b)), alpha(Clamp(a)) {}

// The vector's x, y and z become red, green and blue, each clamped, with alpha fixed at 1.
G4Colour::G4Colour(G4ThreeVector v) : G4Colour(v.x(), v.y(), v.z(), 1.) {}

// Clamps to [0,1], so 1.7 gives 1 and -0.2 gives 0; a NaN fails both comparisons and comes out as
// 0.
G4double G4Colour::Clamp(G4double value) {
  return std::min(1., std::max(0., value));
}

void G4Colour::SetRed(G4double r) {
  red = Clamp(r);
}
void G4Colour::SetGreen(G4double g) {
  green = Clamp(g);
}
void G4Colour::SetBlue(G4double b) {
  blue = Clamp(b);
}
void G4Colour::SetAlpha(G4double a) {
  alpha = Clamp(a);
}

G4bool G4Colour::operator==(const G4Colour& c) const {
  return red == c.red && green == c.green && blue == c.blue && alpha == c.alpha;
}

// Built once, on the first call, as a function-local static; "grey" and "gray" are separate keys.
const std::map<G4String, G4Colour>& G4Colour::GetMap() {
  static const std::map<G4String, G4Colour> map = {
      {"white", White()}, {"grey", Grey()},       {"gray", Gray()},    {"black", Black()},
      {"brown", Brown()}, {"red", Red()},         {"green", Green()},  {"blue", Blue()},
      {"cyan", Cyan()},   {"magenta", Magenta()}, {"yellow", Yellow()}};
  return map;
}

// The key is lowercased first, so "Red" and "RED" both find red; on a miss, result is left
// unchanged.
G4bool G4Colour::GetColour(const G4String& key, G4Colour& result) {
  const auto found = GetMap().find(G4StrUtil::to_lower_copy(key));
  if (found == GetMap().end()) return false;
  result = found->second;
  return true;
}

std::ostream& operator<<(std::ostream& os, const G4Colour& c) {
  return os << '(' << c.red << ',' << c.green << ',' << c.blue << ',' << c.alpha << ')';
}
