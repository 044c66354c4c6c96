/*
 * Registers the /vis/scene/ command directories and four commands, and turns each command's
 * parameter string into a call on the shared VisSession. SetNewValue recognises the command by
 * pointer identity and parses only what that command needs. It passes the session's answer to
 * RefuseIfAny, so an error reported by the session makes the command fail.
 */
#include "detail/SceneCommands.hh"

#include <sstream>

#include "G4UIcommand.hh"
#include "G4UIdirectory.hh"
#include "detail/CommandHelpers.hh"
#include "detail/VisSession.hh"

namespace detail {

SceneCommands::SceneCommands(VisSession& session) : fSession(session) {
  fDirectory = std::make_unique<G4UIdirectory>("/vis/scene/");
  fDirectory->SetGuidance("Operations on Geant4 scenes.");
  fAddDirectory = std::make_unique<G4UIdirectory>("/vis/scene/add/");
  fAddDirectory->SetGuidance("Add model to current scene.");

  fCreate = std::make_unique<G4UIcommand>("/vis/scene/create", this);
  fCreate->SetGuidance("Creates an empty scene and makes it current.");
  fCreate->SetGuidance("Without a name, the scene is called \"scene-<n>\".");
  // An omitted name arrives as an empty string, the case for which the guidance promises a
  // generated "scene-<n>" name.
  AddParameter(*fCreate, "scene-name", 's', true, "");

  fAddVolume = std::make_unique<G4UIcommand>("/vis/scene/add/volume", this);
  fAddVolume->SetGuidance("Adds a physical volume to the current scene.");
  fAddVolume->SetGuidance("\"world\" is the tracking world; every placement of the name is added.");
  AddVolumeParameters(*fAddVolume, "added");

  fAddTrajectories = std::make_unique<G4UIcommand>("/vis/scene/add/trajectories", this);
  fAddTrajectories->SetGuidance("Causes trajectories, if any, to be drawn at the end of");
  fAddTrajectories->SetGuidance("processing an event. Switches on trajectory storing.");
  fAddTrajectories->SetGuidance("\"smooth\" and/or \"rich\" choose the trajectory type");
  fAddTrajectories->SetGuidance("(/tracking/storeTrajectory 2, 3, or 4 for both; 1 otherwise).");
  fAddTrajectories->SetGuidance("To switch off trajectory storing: /tracking/storeTrajectory 0.");
  AddParameter(*fAddTrajectories, "default-trajectory-type", 's', true, "");

  fEndOfEventAction = std::make_unique<G4UIcommand>("/vis/scene/endOfEventAction", this);
  fEndOfEventAction->SetGuidance("Accumulate or refresh the viewer for each new event.");
  fEndOfEventAction->SetGuidance("\"accumulate\": events pile up until the end of the run.");
  fEndOfEventAction->SetGuidance("\"refresh\": each event is shown alone, as it ends.");
  // The candidates restrict the action to the two listed words, so later code only has to test for
  // "refresh".
  AddParameter(*fEndOfEventAction, "action", 's', true, "refresh", "accumulate refresh");
  AddParameter(*fEndOfEventAction, "maxNumber", 'i', true, "100")
      ->SetGuidance("Maximum number of events accumulated; -1 for no limit.");
}

SceneCommands::~SceneCommands() = default;

void SceneCommands::SetNewValue(G4UIcommand* command, G4String newValue) {
  std::istringstream in(newValue);
  if (command == fCreate.get()) {
    G4String name;
    in >> name;
    // Reading with >> takes only the first whitespace-separated word, so a name is cut at its
    // first space.
    RefuseIfAny(*fCreate, fSession.CreateScene(name));
  } else if (command == fAddVolume.get()) {
    // The whole parameter string, not a stream read, is handed on, so all the volume parameters
    // are parsed together by VolumeOf.
    RefuseIfAny(*fAddVolume, fSession.AddVolume(VolumeOf(newValue)));
  } else if (command == fAddTrajectories.get()) {
    RefuseIfAny(*fAddTrajectories, fSession.AddTrajectories(newValue));
  } else if (command == fEndOfEventAction.get()) {
    G4String action;
    // This value matches the parameter default and stays if the stream yields no second value.
    G4int maximum = 100;
    in >> action >> maximum;
    // Any action other than "refresh" means accumulate; the candidates list limits that to
    // "accumulate".
    RefuseIfAny(*fEndOfEventAction, fSession.SetEndOfEventAction(action == "refresh", maximum));
  }
}

}  // namespace detail
