// The visualisation manager: Initialise() creates the /vis/ commands of this toolkit's
// file-based graphics systems (TSG_OFFSCREEN writing PNG pictures, VRML2FILE writing VRML 2.0
// files) and of the geometry tree printer (/vis/drawTree). Once a viewer, a scene and a
// geometry exist and drawing is enabled, the manager is the concrete G4VVisManager through
// which trajectories (DrawTrajectory), volumes and solids are drawn.

#ifndef G4VisManager_hh
#define G4VisManager_hh

#include <memory>

#include "G4VVisManager.hh"
#include "globals.hh"

namespace detail {
class GeometryCommands;
class ModelingCommands;
class OffscreenCommands;
class SceneCommands;
class TreeCommands;
class ViewerCommands;
class VisCommands;
class VisSession;
}  // namespace detail

class G4VisManager : public G4VVisManager {
 public:
  enum Verbosity { quiet, startup, errors, warnings, confirmations, parameters, all };

  explicit G4VisManager(const G4String& verbosityString = "warnings");
  ~G4VisManager() override;

  G4VisManager(const G4VisManager&) = delete;
  G4VisManager& operator=(const G4VisManager&) = delete;

  void Initialise();
  void Initialize() { Initialise(); }
  G4bool IsInitialised() const { return fInitialised; }

  void Enable();
  void Disable();
  G4bool IsEnabled() const;
  G4bool IsValidView();

  // Scenes keep volumes by name and find them again at each drawing: nothing to update here.
  void GeometryHasChanged() override {}
  void Draw(const G4LogicalVolume& logicalVolume, const G4VisAttributes& attributes,
            const G4Transform3D& objectTransformation = G4Transform3D()) override;
  void Draw(const G4VPhysicalVolume& physicalVolume, const G4VisAttributes& attributes,
            const G4Transform3D& objectTransformation = G4Transform3D()) override;
  void Draw(const G4VSolid& solid, const G4VisAttributes& attributes,
            const G4Transform3D& objectTransformation = G4Transform3D()) override;
  void DispatchToModel(const G4VTrajectory& trajectory) override;
  // No trajectory filters exist here: every trajectory passes.
  G4bool FilterTrajectory(const G4VTrajectory&) override { return true; }

  static Verbosity GetVerbosityValue(const G4String& verbosityString);
  static Verbosity GetVerbosity() { return fVerbosity; }
  void SetVerboseLevel(G4int level);
  void SetVerboseLevel(const G4String& level) { fVerbosity = GetVerbosityValue(level); }

 protected:
  virtual void RegisterGraphicsSystems() = 0;
  virtual void RegisterModelFactories() {}

 private:
  static inline Verbosity fVerbosity = warnings;
  G4bool fInitialised = false;
  std::unique_ptr<detail::VisSession> fSession;
  std::unique_ptr<detail::VisCommands> fVisCommands;
  std::unique_ptr<detail::SceneCommands> fSceneCommands;
  std::unique_ptr<detail::ViewerCommands> fViewerCommands;
  std::unique_ptr<detail::GeometryCommands> fGeometryCommands;
  std::unique_ptr<detail::ModelingCommands> fModelingCommands;
  std::unique_ptr<detail::OffscreenCommands> fOffscreenCommands;
  std::unique_ptr<detail::TreeCommands> fTreeCommands;
};

#endif
