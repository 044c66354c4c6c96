// The aliases of the command system: names set by /control/alias (and by loops) whose values
// replace "{name}" in every command line before it is applied.

#ifndef G4UIaliasList_hh
#define G4UIaliasList_hh

#include <map>

#include "G4String.hh"

class G4UIaliasList {
 public:
  G4UIaliasList() = default;
  ~G4UIaliasList() = default;

  void RemoveAlias(const char* aliasName) { aliases.erase(aliasName); }
  void ChangeAlias(const char* aliasName, const char* aliasValue) {
    aliases[aliasName] = aliasValue;
  }
  // The value of the alias, or nullptr when it is not defined.
  const G4String* FindAlias(const char* aliasName) const;
  void List() const;

 private:
  std::map<G4String, G4String> aliases;
};

#endif
