/*
 * Provides the /vis/tsg/offscreen/set commands that change the picture size and file name of the
 * session's current viewer. Both are refused unless the current viewer is an OffscreenViewer.
 */
#include "detail/OffscreenCommands.hh"

#include <sstream>

#include "G4UIcommand.hh"
#include "G4UIdirectory.hh"
#include "detail/CommandHelpers.hh"
#include "detail/OffscreenViewer.hh"
#include "detail/VisSession.hh"

namespace detail {

OffscreenCommands::OffscreenCommands(VisSession& session) : fSession(session) {
  fTsgDirectory = std::make_unique<G4UIdirectory>("/vis/tsg/");
  fTsgDirectory->SetGuidance("TSG commands.");
  fDirectory = std::make_unique<G4UIdirectory>("/vis/tsg/offscreen/");
  fDirectory->SetGuidance("TSG offscreen viewer commands.");
  fSetDirectory = std::make_unique<G4UIdirectory>("/vis/tsg/offscreen/set/");
  fSetDirectory->SetGuidance("TSG offscreen viewer settings.");

  fSize = std::make_unique<G4UIcommand>("/vis/tsg/offscreen/set/size", this);
  fSize->SetGuidance("Set the size in pixels of the pictures of the current offscreen viewer.");
  AddParameter(*fSize, "width", 'i', false);
  AddParameter(*fSize, "height", 'i', false);
  // The UI checks that both sides lie in 1..kMaxSide before SetNewValue runs.
  const G4String range =
      "width >= 1 && height >= 1 && width <= " + std::to_string(OffscreenViewer::kMaxSide) +
      " && height <= " + std::to_string(OffscreenViewer::kMaxSide);
  fSize->SetRange(range.c_str());

  fFile = std::make_unique<G4UIcommand>("/vis/tsg/offscreen/set/file", this);
  fFile->SetGuidance("Set the file name of the pictures of the current offscreen viewer.");
  fFile->SetGuidance("\"name.png\" gives name_<index>.png; the format is PNG only.");
  fFile->SetGuidance("By default the names are g4tsg_offscreen_png_<index>.png.");
  AddParameter(*fFile, "file", 's', false);
}

OffscreenCommands::~OffscreenCommands() = default;

void OffscreenCommands::SetNewValue(G4UIcommand* command, G4String newValue) {
  // Null for any other kind of viewer, and also when there is no current viewer.
  auto* viewer = dynamic_cast<OffscreenViewer*>(fSession.CurrentViewer());
  if (viewer == nullptr) {
    Refuse(*command, "the current viewer is not a TSG_OFFSCREEN viewer (/vis/open TSG_OFFSCREEN)");
  } else if (command == fSize.get()) {
    std::istringstream in(newValue);
    G4int width = 0, height = 0;
    in >> width >> height;
    // The values were range-checked by the command, so they are applied as they are.
    viewer->SetSize(width, height);
  } else if (command == fFile.get()) {
    // SetFileName returns an empty string on success and the reason otherwise.
    RefuseIfAny(*command, viewer->SetFileName(newValue));
  }
}

}  // namespace detail
