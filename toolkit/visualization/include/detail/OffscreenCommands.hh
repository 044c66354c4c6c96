// The commands of the offscreen TSG driver, for the current viewer when it is a TSG_OFFSCREEN
// one: /vis/tsg/offscreen/set/size <width> <height> (pixels) and /vis/tsg/offscreen/set/file
// <name> (".png" or no ending; the picture's index is added to the name).

#ifndef detail_OffscreenCommands_hh
#define detail_OffscreenCommands_hh

#include <memory>

#include "G4UImessenger.hh"

class G4UIcommand;
class G4UIdirectory;

namespace detail {

class VisSession;

class OffscreenCommands : public G4UImessenger {
 public:
  explicit OffscreenCommands(VisSession& session);
  ~OffscreenCommands() override;

  void SetNewValue(G4UIcommand* command, G4String newValue) override;

 private:
  VisSession& fSession;
  std::unique_ptr<G4UIdirectory> fTsgDirectory, fDirectory, fSetDirectory;
  std::unique_ptr<G4UIcommand> fSize, fFile;
};

}  // namespace detail

#endif
