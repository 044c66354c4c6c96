/*
 * A named group of unit definitions that owns them: its destructor deletes every unit in
 * UnitsList. The name and symbol maxima only grow and give the column widths PrintCategory uses
 * for each unit.
 */
#include <iomanip>

#include "G4UnitsTable.hh"
#include "G4ios.hh"

G4UnitsCategory::G4UnitsCategory(const G4String& name) : Name(name) {}

G4UnitsCategory::~G4UnitsCategory() {
  for (auto* unit : UnitsList) delete unit;
}

// Identity comparison: distinct categories with the same name are unequal.
G4bool G4UnitsCategory::operator==(const G4UnitsCategory& right) const {
  return this == &right;
}

G4bool G4UnitsCategory::operator!=(const G4UnitsCategory& right) const {
  return this != &right;
}

void G4UnitsCategory::UpdateNameMxLen(G4int len) {
  NameMxLen = std::max(NameMxLen, len);
}

void G4UnitsCategory::UpdateSymbMxLen(G4int len) {
  SymbMxLen = std::max(SymbMxLen, len);
}

void G4UnitsCategory::PrintCategory() {
  G4cout << "\n  category: " << Name << G4endl;
  for (auto* unit : UnitsList) unit->PrintDefinition();
}
