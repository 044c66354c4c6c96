/*
 * Registers the top-level /vis/ commands and forwards them to the VisSession or the G4VisManager.
 * SetNewValue dispatches by comparing the command pointer. Open parses the size hint before the
 * session creates the viewer, drawVolume and list go to the session, and enable, disable and
 * verbose go to the manager. Session errors are reported through RefuseIfAny.
 */
#include "detail/VisCommands.hh"

#include <regex>
#include <sstream>

#include "G4UIcommand.hh"
#include "G4UIdirectory.hh"
#include "G4VisManager.hh"
#include "detail/CommandHelpers.hh"
#include "detail/OffscreenViewer.hh"
#include "detail/VisSession.hh"

namespace detail {

namespace {

// Builds the space-separated candidate list, each system's name followed by its nickname when they
// differ. With the session's table this gives "TOOLSSG_OFFSCREEN TSG_OFFSCREEN VRML2FILE".
G4String SystemCandidates() {
  G4String candidates;
  for (const VisSession::GraphicsSystem& system : VisSession::Systems()) {
    if (!candidates.empty()) candidates += ' ';
    candidates += system.name;
    if (system.nickname != system.name) candidates += ' ' + system.nickname;
  }
  return candidates;
}

// "600" or "800x600", optionally followed by an X offset such as "-0+0".
G4bool ParseWindowSize(const G4String& hint, G4int& width, G4int& height) {
  // The hint is one to six digits, optionally "x" and one to six more, optionally followed by an
  // offset that is matched and discarded. The six-digit limit keeps stoi within int range. Thus
  // "800x600+10-20" gives 800 by 600 and "600" gives 600 by 600. "0" matches but fails the bounds
  // check below.
  static const std::regex pattern(R"(^(\d{1,6})(?:x(\d{1,6}))?(?:[+-]\d+[+-]\d+)?$)");
  std::smatch match;
  if (!std::regex_match(hint, match, pattern)) return false;
  width = std::stoi(match[1].str());
  height = match[2].matched ? std::stoi(match[2].str()) : width;
  return width >= 1 && height >= 1 && width <= OffscreenViewer::kMaxSide &&
         height <= OffscreenViewer::kMaxSide;
}

}  // namespace

VisCommands::VisCommands(G4VisManager& manager, VisSession& session)
    : fManager(manager), fSession(session) {
  fDirectory = std::make_unique<G4UIdirectory>("/vis/");
  fDirectory->SetGuidance("Visualization commands.");

  fOpen = std::make_unique<G4UIcommand>("/vis/open", this);
  fOpen->SetGuidance("Creates a scene handler and viewer ready for drawing.");
  fOpen->SetGuidance("The scene becomes current if there is none (an empty one is created).");
  fOpen->SetGuidance("TSG_OFFSCREEN writes PNG pictures; VRML2FILE writes VRML 2.0 files.");
  // Static keeps the string, and the pointer from c_str, alive after the constructor returns, and
  // builds the list only once.
  static const G4String candidates = SystemCandidates();
  AddParameter(*fOpen, "graphics-system", 's', false, "", candidates.c_str());
  AddParameter(*fOpen, "window-size-hint", 's', true, "600")
      ->SetGuidance("Picture size: \"600\" (600x600) or \"800x600\"; an X offset may follow.");

  fDrawVolume = std::make_unique<G4UIcommand>("/vis/drawVolume", this);
  fDrawVolume->SetGuidance("Creates a scene containing this physical volume and asks the");
  fDrawVolume->SetGuidance("current viewer to draw it (at the next flush, event or run).");
  fDrawVolume->SetGuidance(
      "\"world\" is the tracking world; every placement of the name is drawn.");
  AddVolumeParameters(*fDrawVolume, "drawn");

  fEnable = std::make_unique<G4UIcommand>("/vis/enable", this);
  fEnable->SetGuidance("Enables visualization: events are drawn and views shown again.");
  fDisable = std::make_unique<G4UIcommand>("/vis/disable", this);
  fDisable->SetGuidance("Disables visualization until /vis/enable: nothing is drawn or written.");

  fList = std::make_unique<G4UIcommand>("/vis/list", this);
  fList->SetGuidance("Lists graphics systems, scenes, viewers and trajectory models.");

  fVerbose = std::make_unique<G4UIcommand>("/vis/verbose", this);
  fVerbose->SetGuidance("Sets the verbosity of the vis manager:");
  fVerbose->SetGuidance("  quiet, startup, errors, warnings, confirmations, parameters, all");
  fVerbose->SetGuidance("or the level's number 0 to 6.");
  AddParameter(*fVerbose, "verbosity", 's', true, "warnings");
}

VisCommands::~VisCommands() = default;

void VisCommands::Open(const G4String& values) {
  std::istringstream in(values);
  G4String system, hint;
  in >> system >> hint;
  G4int width = 0, height = 0;
  // The hint is checked before the system name, so a bad size is refused even for VRML2FILE, whose
  // viewer is built without a size.
  if (!ParseWindowSize(hint, width, height)) {
    Refuse(*fOpen, "window size hint \"" + hint + "\" is not \"<size>\" or \"<width>x<height>\"" +
                       " with sides from 1 to " + std::to_string(OffscreenViewer::kMaxSide));
    return;
  }
  RefuseIfAny(*fOpen, fSession.Open(system, width, height));
}

void VisCommands::SetNewValue(G4UIcommand* command, G4String newValue) {
  if (command == fOpen.get()) {
    Open(newValue);
  } else if (command == fDrawVolume.get()) {
    // The session checks that the volume exists before creating the new scene, so a refused
    // command leaves the scenes unchanged.
    RefuseIfAny(*fDrawVolume, fSession.DrawVolume(VolumeOf(newValue)));
  } else if (command == fEnable.get()) {
    fManager.Enable();
  } else if (command == fDisable.get()) {
    fManager.Disable();
  } else if (command == fList.get()) {
    std::ostringstream os;
    fSession.List(os);
    G4cout << os.str() << std::flush;
  } else if (command == fVerbose.get()) {
    // The verbosity text goes to the manager unparsed, whether it is a name or a number.
    fManager.SetVerboseLevel(newValue);
  }
}

}  // namespace detail
