/*
 * Finds an alias by name in the alias map, giving null when it is absent, and prints every alias
 * as "name : value".
 */
#include "G4UIaliasList.hh"

#include "G4ios.hh"

const G4String* G4UIaliasList::FindAlias(const char* aliasName) const {
  const auto it = aliases.find(aliasName);
  return it == aliases.end() ? nullptr : &it->second;
}

void G4UIaliasList::List() const {
  for (const auto& [name, value] : aliases) G4cout << "  " << name << " : " << value << G4endl;
}
