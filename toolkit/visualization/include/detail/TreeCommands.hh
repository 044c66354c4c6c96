// The vis commands this toolkit provides, for a graphics-free program: /vis/drawTree
// [PV-name] [system] prints the geometry tree (system "ATree", the only one), and
// /vis/ASCIITree/verbose sets its verbosity.

#ifndef detail_TreeCommands_hh
#define detail_TreeCommands_hh

#include <memory>

#include "G4UImessenger.hh"
#include "globals.hh"

class G4UIdirectory;
class G4UIcommand;
class G4UIcmdWithAnInteger;

namespace detail {

class TreeCommands : public G4UImessenger {
 public:
  TreeCommands();
  ~TreeCommands() override;

  void SetNewValue(G4UIcommand* command, G4String newValue) override;
  G4String GetCurrentValue(G4UIcommand* command) override;

 private:
  void DrawTree(const G4String& volumeName, const G4String& system);

  std::unique_ptr<G4UIdirectory> fTreeDirectory;
  std::unique_ptr<G4UIcommand> fDrawTree;
  std::unique_ptr<G4UIcmdWithAnInteger> fVerbose;
  G4int fVerbosity = 1;
};

}  // namespace detail

#endif
