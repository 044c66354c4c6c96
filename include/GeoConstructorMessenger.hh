// GeoConstructorMessenger: the command directory of one geometry constructor, named after its
// full name ("/tarvo/B1/"), with the standard commands visible, visibleDaughters and sensitive.
// Command sets of constructors with settings of their own derive from it, build their command
// paths with CommandName and hand the commands they do not know to this SetNewValue.

#ifndef GeoConstructorMessenger_hh
#define GeoConstructorMessenger_hh

#include "G4String.hh"
#include "G4UImessenger.hh"

class GeoConstructor;
class G4UIcmdWithABool;
class G4UIcmdWithADoubleAndUnit;
class G4UIcommand;
class G4UIdirectory;

class GeoConstructorMessenger : public G4UImessenger {
 public:
  // A null guidance gives the directory the standard text for a sub-detector.
  GeoConstructorMessenger(GeoConstructor* constructor, const char* guidance);
  ~GeoConstructorMessenger() override;

  GeoConstructorMessenger(const GeoConstructorMessenger&) = delete;
  GeoConstructorMessenger& operator=(const GeoConstructorMessenger&) = delete;

  void SetNewValue(G4UIcommand* command, G4String value) override;

  // The path of a command of this directory.
  G4String CommandName(const G4String& name) const { return fDirectoryPath + name; }

 protected:
  // A command of this directory taking one length with its unit, refused outside range (an
  // expression in the parameter's name, in mm; the unit is still required); the caller owns it.
  G4UIcmdWithADoubleAndUnit* MakeLengthCommand(const char* name, const char* parameter,
                                               const char* guidance, const char* range);

 private:
  GeoConstructor* fConstructor;
  G4UIdirectory* fDirectory;
  G4String fDirectoryPath;
  G4UIcmdWithABool* fVisibleCmd;
  G4UIcmdWithABool* fVisibleDaughtersCmd;
  G4UIcommand* fSensitiveCmd;
};

#endif
