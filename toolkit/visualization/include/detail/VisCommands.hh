// The top of the /vis/ command tree: /vis/open <system> [window-size-hint] makes a viewer of
// a graphics system ("TSG_OFFSCREEN" or its name "TOOLSSG_OFFSCREEN", "VRML2FILE"); the hint is
// X-style, "600" or "800x600" (an offset "-0+0" may follow and is ignored), and sets the size
// of offscreen pictures. /vis/drawVolume [name] [copy-no] [depth] makes a new scene of one
// volume ("world" by default). /vis/enable, /vis/disable, /vis/list and /vis/verbose as in
// Geant4; /vis/disable holds until /vis/enable.

#ifndef detail_VisCommands_hh
#define detail_VisCommands_hh

#include <memory>

#include "G4UImessenger.hh"

class G4UIcommand;
class G4UIdirectory;
class G4VisManager;

namespace detail {

class VisSession;

class VisCommands : public G4UImessenger {
 public:
  VisCommands(G4VisManager& manager, VisSession& session);
  ~VisCommands() override;

  void SetNewValue(G4UIcommand* command, G4String newValue) override;

 private:
  void Open(const G4String& values);

  G4VisManager& fManager;
  VisSession& fSession;
  std::unique_ptr<G4UIdirectory> fDirectory;
  std::unique_ptr<G4UIcommand> fOpen, fDrawVolume, fEnable, fDisable, fList, fVerbose;
};

}  // namespace detail

#endif
