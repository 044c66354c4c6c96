// The /vis/geometry/ commands, which change the drawing attributes of logical volumes as
// Geant4's do: set/visibility <name> <depth> <bool> and set/colour <name> <depth> <red or
// colour name> [green blue opacity], for the named logical volume ("all" for every one) and
// its daughters down to depth (0: the volume alone, negative: all levels), and restore, which
// gives every changed volume its attributes from before the first change. The volume keeps
// its other attributes; one without attributes starts from the defaults.

#ifndef detail_GeometryCommands_hh
#define detail_GeometryCommands_hh

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "G4UImessenger.hh"
#include "G4VisAttributes.hh"

class G4LogicalVolume;
class G4UIcommand;
class G4UIdirectory;

namespace detail {

class GeometryCommands : public G4UImessenger {
 public:
  GeometryCommands();
  ~GeometryCommands() override;

  void SetNewValue(G4UIcommand* command, G4String newValue) override;

 private:
  // Applies the change to the named volumes and their daughters; false if no volume has the
  // name.
  G4bool Change(const G4String& name, G4int depth,
                const std::function<void(G4VisAttributes&)>& change);
  void ChangeTree(G4LogicalVolume& volume, G4int depth,
                  const std::function<void(G4VisAttributes&)>& change);
  void Restore();

  std::unique_ptr<G4UIdirectory> fDirectory, fSetDirectory;
  std::unique_ptr<G4UIcommand> fVisibility, fColour, fRestore;
  // What each changed volume had before its first change (nothing: no attributes).
  std::map<G4LogicalVolume*, std::optional<G4VisAttributes>> fOriginals;
};

}  // namespace detail

#endif
