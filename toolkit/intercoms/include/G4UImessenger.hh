// Base of every command set: a messenger creates its commands (usually in its constructor,
// deleting them in its destructor), receives each accepted command with its completed
// parameter text in SetNewValue, and reports current values in GetCurrentValue. The protected
// converters turn values into parameter text and back.

#ifndef G4UImessenger_hh
#define G4UImessenger_hh

#include "G4String.hh"
#include "G4Types.hh"

class G4UIcommand;
class G4UIdirectory;

class G4UImessenger {
 public:
  G4UImessenger() = default;
  // Creates (and owns) the directory path with the guidance dsc.
  G4UImessenger(const G4String& path, const G4String& dsc, G4bool commandsToBeBroadcasted = true);
  virtual ~G4UImessenger();

  G4UImessenger(const G4UImessenger&) = delete;
  G4UImessenger& operator=(const G4UImessenger&) = delete;

  // The default reports no current value (an empty string).
  virtual G4String GetCurrentValue(G4UIcommand* command);
  virtual void SetNewValue(G4UIcommand* command, G4String newValue);

  G4bool operator==(const G4UImessenger& messenger) const { return this == &messenger; }
  G4bool operator!=(const G4UImessenger& messenger) const { return this != &messenger; }

  G4bool CommandsShouldBeInMaster() const { return commandsShouldBeInMaster; }

 protected:
  G4String ItoS(G4int i);
  G4String LtoS(G4long l);
  G4String DtoS(G4double a);
  G4String BtoS(G4bool b);
  G4int StoI(const G4String& s);
  G4long StoL(const G4String& s);
  G4double StoD(const G4String& s);
  G4bool StoB(const G4String& s);

  void AddUIcommand(G4UIcommand* newCommand);
  void CreateDirectory(const G4String& path, const G4String& dsc,
                       G4bool commandsToBeBroadcasted = true);
  // Creates a command named cname in the messenger's directory (or at cname if it is a full
  // path) with one guidance line; the caller owns it.
  template <typename T>
  T* CreateCommand(const G4String& cname, const G4String& dsc);

  G4UIdirectory* baseDir = nullptr;
  G4String baseDirName = "";
  G4bool commandsShouldBeInMaster = false;
};

template <typename T>
T* G4UImessenger::CreateCommand(const G4String& cname, const G4String& dsc) {
  G4String path = cname;
  if (cname.empty() || cname[0] != '/') {
    path = baseDirName + cname;
    if (path.empty() || path[0] != '/') path = "/" + path;
  }
  T* command = new T(path.c_str(), this);
  command->SetGuidance(dsc.c_str());
  return command;
}

#endif
