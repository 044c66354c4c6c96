/*
 * Formats an internal value, or the three components of a vector, in whichever unit of a named
 * units category best fits its magnitude. The constructors look up the category name in the global
 * units table once and keep its index; an unknown name raises a FatalException G4Exception.
 * operator<< then scans that category's units, picks one, and prints each component divided by it,
 * followed by the unit symbol. The G4String conversion reuses operator<< through a string stream.
 */
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "G4Exception.hh"
#include "G4UnitsTable.hh"
#include "G4ios.hh"

namespace {
// This is a linear search by category name. On a miss it raises a FatalException and returns 0, so
// construction can still finish if the exception does not abort.
std::size_t CategoryIndexOf(const G4String& category) {
  const G4UnitsTable& table = G4UnitDefinition::GetUnitsTable();
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i]->GetName() == category) return i;
  }
  G4ExceptionDescription message;
  message << "The units category '" << category << "' does not exist.";
  G4Exception("G4BestUnit::G4BestUnit()", "InvalidCall", FatalException, message);
  return 0;
}
}  // namespace

// The unused components are set to zero, and nbOfVals keeps the printer to the first component
// only.
G4BestUnit::G4BestUnit(G4double internalValue, const G4String& category)
    : Value{internalValue, 0., 0.},
      nbOfVals(1),
      Category(category),
      IndexOfCategory(CategoryIndexOf(category)) {}

G4BestUnit::G4BestUnit(const G4ThreeVector& internalValue, const G4String& category)
    : Value{internalValue.x(), internalValue.y(), internalValue.z()},
      nbOfVals(3),
      Category(category),
      IndexOfCategory(CategoryIndexOf(category)) {}

G4BestUnit::operator G4String() const {
  std::ostringstream out;
  out << *this;
  return out.str();
}

// The unit chosen is the largest one that leaves the value (the largest component of a
// vector) at least 1; if every unit is larger than the value, the smallest that exceeds it.
std::ostream& operator<<(std::ostream& flux, const G4BestUnit& a) {
  G4UnitsCategory* category = G4UnitDefinition::GetUnitsTable()[a.IndexOfCategory];
  const G4UnitsContainer& units = category->GetUnitsList();

  G4double value = 0.;
  // The unit is chosen from the largest absolute component. For example, (0.5 m, 3 m, -20 m) in
  // Length is scaled by its 20 m component.
  for (G4int k = 0; k < a.nbOfVals; ++k) value = std::max(value, std::fabs(a.Value[k]));

  G4int ksup = -1;
  G4int kinf = -1;
  G4double rsup = DBL_MAX;
  G4double rinf = 0.;
  // ksup keeps the unit giving the smallest ratio that is at least 1, and kinf keeps the unit
  // giving the largest ratio below 1. For example, 1500 mm against mm, m and km gives ratios 1500,
  // 1.5 and 0.0015, so m is chosen and the value prints as 1.5 m.
  for (std::size_t k = 0; k < units.size(); ++k) {
    const G4double ratio = value / units[k]->GetValue();
    if (ratio >= 1. && ratio < rsup) {
      rsup = ratio;
      ksup = static_cast<G4int>(k);
    }
    if (ratio < 1. && ratio > rinf) {
      rinf = ratio;
      kinf = static_cast<G4int>(k);
    }
  }
  G4int index = ksup != -1 ? ksup : kinf;
  // A value of 0 makes every ratio 0, so neither branch above fires; the first unit is only a
  // fallback until the zero rule below replaces it.
  if (index == -1) index = 0;
  // Zero is written in the category's smallest unit ("0 fm", as tracking printouts show it),
  // except an energy, which reads best in eV.
  if (value == 0.) {
    const auto zeroUnit =
        a.Category == "Energy"
            ? std::find_if(units.begin(), units.end(),
                           [](const G4UnitDefinition* u) { return u->GetSymbol() == "eV"; })
            : std::min_element(units.begin(), units.end(),
                               [](const G4UnitDefinition* u, const G4UnitDefinition* v) {
                                 return u->GetValue() < v->GetValue();
                               });
    if (zeroUnit != units.end()) index = static_cast<G4int>(zeroUnit - units.begin());
  }
  const G4UnitDefinition* unit = units[static_cast<std::size_t>(index)];

  for (G4int k = 0; k < a.nbOfVals; ++k) flux << a.Value[k] / unit->GetValue() << " ";
  // The flags are saved and restored so that the left adjustment used for the padded symbol does
  // not leak into the caller's stream. Padding every symbol to the category's longest one keeps
  // columns aligned.
  const std::ios::fmtflags oldFlags = flux.flags();
  flux.setf(std::ios::left, std::ios::adjustfield);
  flux << std::setw(category->GetSymbMxLen()) << unit->GetSymbol();
  flux.flags(oldFlags);
  return flux;
}
