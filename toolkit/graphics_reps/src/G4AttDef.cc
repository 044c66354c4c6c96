/*
 * Prints one definition as "desc (name): category (valueType, extra)", leaving out the extra part
 * when it is empty. A store prints as one indented line per definition in key order, and a null
 * store as a notice.
 */
#include "G4AttDef.hh"

#include <ostream>

std::ostream& operator<<(std::ostream& os, const G4AttDef& definition) {
  os << definition.GetDesc() << " (" << definition.GetName() << "): " << definition.GetCategory()
     << " (" << definition.GetValueType();
  if (!definition.GetExtra().empty()) os << ", " << definition.GetExtra();
  return os << ')';
}

std::ostream& operator<<(std::ostream& os, const std::map<G4String, G4AttDef>* definitions) {
  if (definitions == nullptr) return os << "G4AttDef: no definitions\n";
  for (const auto& [name, definition] : *definitions) os << "  " << definition << '\n';
  return os;
}
