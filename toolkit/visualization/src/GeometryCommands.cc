/*
 * Provides the /vis/geometry commands that change the visibility or colour of logical volumes and
 * undo those changes. A set command reads a volume name and depth, builds a change function, and
 * applies it to each matching volume and its daughters down to that depth. The first change to a
 * volume records its attributes as they were, or their absence, in fOriginals. Restore writes the
 * recorded values back and empties the map, so a later set starts recording afresh.
 */
#include "detail/GeometryCommands.hh"

#include <algorithm>
#include <sstream>

#include "G4LogicalVolume.hh"
#include "G4LogicalVolumeStore.hh"
#include "G4UIcommand.hh"
#include "G4UIdirectory.hh"
#include "G4VPhysicalVolume.hh"
#include "detail/ColourValue.hh"
#include "detail/CommandHelpers.hh"

namespace detail {

GeometryCommands::GeometryCommands() {
  fDirectory = std::make_unique<G4UIdirectory>("/vis/geometry/");
  fDirectory->SetGuidance("Operations on vis attributes of Geant4 geometry.");
  fSetDirectory = std::make_unique<G4UIdirectory>("/vis/geometry/set/");
  fSetDirectory->SetGuidance("Set vis attributes of Geant4 geometry.");

  fVisibility = std::make_unique<G4UIcommand>("/vis/geometry/set/visibility", this);
  fVisibility->SetGuidance("Sets visibility of logical volume(s).");
  fVisibility->SetGuidance("\"all\" sets all logical volumes.");
  fVisibility->SetGuidance("Optionally propagates down hierarchy to given depth.");
  // Each parameter is optional, so a bare command applies its default to all volumes.
  AddParameter(*fVisibility, "logical-volume-name", 's', true, "all");
  AddParameter(*fVisibility, "depth", 'i', true, "0")
      ->SetGuidance("Depth of propagation (-1 means unlimited depth).");
  AddParameter(*fVisibility, "visibility", 'b', true, "true");

  fColour = std::make_unique<G4UIcommand>("/vis/geometry/set/colour", this);
  fColour->SetGuidance("Sets colour of logical volume(s).");
  fColour->SetGuidance("\"all\" sets all logical volumes.");
  fColour->SetGuidance("Optionally propagates down hierarchy to given depth.");
  AddParameter(*fColour, "logical-volume-name", 's', true, "all");
  AddParameter(*fColour, "depth", 'i', true, "0")
      ->SetGuidance("Depth of propagation (-1 means unlimited depth).");
  // Red is a string so that a colour name can stand in its place; everything after the depth is
  // handed to ParseColour as one piece.
  AddParameter(*fColour, "red", 's', true, "1")
      ->SetGuidance("Red component or a string, e.g., \"cyan\" (then green and blue are ignored).");
  AddParameter(*fColour, "green", 'd', true, "1");
  AddParameter(*fColour, "blue", 'd', true, "1");
  AddParameter(*fColour, "opacity", 'd', true, "1");

  fRestore = std::make_unique<G4UIcommand>("/vis/geometry/restore", this);
  fRestore->SetGuidance("Restores vis attributes of all logical volumes changed by");
  fRestore->SetGuidance("/vis/geometry/set commands to their original values.");
}

GeometryCommands::~GeometryCommands() = default;

void GeometryCommands::ChangeTree(G4LogicalVolume& volume, G4int depth,
                                  const std::function<void(G4VisAttributes&)>& change) {
  const G4VisAttributes* current = volume.GetVisAttributes();
  // try_emplace keeps the first entry, so after repeated changes Restore still returns the
  // attributes from before any set command. nullopt records that the volume had none.
  fOriginals.try_emplace(
      &volume, current != nullptr ? std::optional<G4VisAttributes>(*current) : std::nullopt);
  // A volume without attributes starts from default ones before the change is applied.
  G4VisAttributes changed = current != nullptr ? *current : G4VisAttributes();
  change(changed);
  volume.SetVisAttributes(changed);
  // Depth 0 stops here. A negative depth stays -1 and is unlimited. Depth 2 reaches children at 1
  // and grandchildren at 0, which stop.
  if (depth == 0) return;
  for (std::size_t i = 0; i < volume.GetNoDaughters(); ++i) {
    // A logical volume placed more than once is changed once per placement, which gives the same
    // result because the change sets a fixed value.
    ChangeTree(*volume.GetDaughter(i)->GetLogicalVolume(), depth < 0 ? -1 : depth - 1, change);
  }
}

G4bool GeometryCommands::Change(const G4String& name, G4int depth,
                                const std::function<void(G4VisAttributes&)>& change) {
  G4bool found = false;
  for (G4LogicalVolume* volume : *G4LogicalVolumeStore::GetInstance()) {
    if (name != "all" && volume->GetName() != name) continue;
    // "all" already visits every volume in the store, so propagation is switched off.
    ChangeTree(*volume, name == "all" ? 0 : depth, change);
    found = true;
  }
  // False only when no volume in the store has the name.
  return found;
}

void GeometryCommands::Restore() {
  const G4LogicalVolumeStore& store = *G4LogicalVolumeStore::GetInstance();
  for (auto& [volume, original] : fOriginals) {
    // A volume of a geometry built again since is gone; nothing to restore there.
    if (std::find(store.begin(), store.end(), volume) == store.end()) continue;
    if (original) {
      volume->SetVisAttributes(*original);
    } else {
      // Null returns the volume to having no vis attributes of its own.
      volume->SetVisAttributes(nullptr);
    }
  }
  fOriginals.clear();
}

void GeometryCommands::SetNewValue(G4UIcommand* command, G4String newValue) {
  std::istringstream in(newValue);
  G4String name;
  // Name and depth are read for every command; restore ignores them.
  G4int depth = 0;
  in >> name >> depth;
  std::function<void(G4VisAttributes&)> change;
  if (command == fRestore.get()) {
    Restore();
    return;
  }
  if (command == fVisibility.get()) {
    G4String value;
    in >> value;
    // A missing value leaves the string empty before conversion.
    const G4bool visible = G4UIcommand::ConvertToBool(value);
    change = [visible](G4VisAttributes& attributes) { attributes.SetVisibility(visible); };
  } else {
    G4String rest;
    // The rest of the line, e.g. " cyan" or " 1 0 0 0.5", is parsed whole; a non-empty result is
    // an error message.
    std::getline(in, rest);
    G4Colour colour;
    const G4String error = ParseColour(rest, colour);
    if (!error.empty()) {
      // A malformed colour is refused before any volume is touched.
      Refuse(*command, error);
      return;
    }
    change = [colour](G4VisAttributes& attributes) { attributes.SetColour(colour); };
  }
  if (!Change(name, depth, change)) {
    // Reached only when no name matched, so nothing was changed.
    Refuse(*command, "no logical volume \"" + name + "\"");
  }
}

}  // namespace detail
