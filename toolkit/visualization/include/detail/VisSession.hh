// What stands behind G4VisManager: the graphics systems this toolkit offers, the scenes and
// viewers made by commands and the current ones, drawing into the current viewer, and what the
// visualisation does as runs and events start and end (it listens to the application state,
// as Geant4's vis manager does):
//  - start of run: the viewer's transients are cleared;
//  - start of event: in refresh mode the transients are cleared; in accumulate mode events
//    past the scene's maximum are not drawn;
//  - end of event: the scene's trajectories (if the scene has them) are drawn with the current
//    trajectory model; in refresh mode the view is shown (a file written), except after the
//    run's last event, which the end of the run shows;
//  - end of run: the view is shown once more if events were processed.
// A view is valid with a current viewer, a current scene and a geometry; a scene still empty
// when a run starts or a view is shown gets the world, as in Geant4. The listener hears
// whether the visualisation can draw.

#ifndef detail_VisSession_hh
#define detail_VisSession_hh

#include <functional>
#include <iosfwd>
#include <memory>
#include <vector>

#include "G4Transform3D.hh"
#include "G4VStateDependent.hh"
#include "detail/Scene.hh"
#include "detail/TrajectoryModels.hh"
#include "detail/Viewer.hh"
#include "globals.hh"

class G4VPhysicalVolume;
class G4VSolid;
class G4VTrajectory;
class G4VisAttributes;

namespace detail {

class VisSession : public G4VStateDependent {
 public:
  struct GraphicsSystem {
    G4String name;
    G4String nickname;
  };
  using Listener = std::function<void(G4bool canDraw)>;

  explicit VisSession(Listener listener);
  ~VisSession() override;

  static const std::vector<GraphicsSystem>& Systems();

  // Each returns an empty string on success, else why nothing was done.
  G4String Open(const G4String& system, G4int width, G4int height);
  G4String CreateScene(const G4String& name);
  G4String AddVolume(const Scene::Volume& volume);
  // A new scene with only this volume becomes current.
  G4String DrawVolume(const Scene::Volume& volume);
  G4String AddTrajectories(const G4String& type);
  G4String SetEndOfEventAction(G4bool refresh, G4int maxNumberOfKeptEvents);
  // Draws the current view and writes its file.
  G4String ShowView();

  Scene* CurrentScene() { return fCurrentScene; }
  Viewer* CurrentViewer() { return fCurrentViewer; }
  TrajectoryModels& Models() { return fModels; }
  // The scene's centre, for target points given in world coordinates; false without geometry.
  G4bool SceneCentre(G4ThreeVector& centre);

  void SetEnabled(G4bool enabled);
  G4bool IsEnabled() const { return fEnabled; }
  G4bool IsValidView() const;

  void Draw(const G4VTrajectory& trajectory);
  void Draw(const G4VSolid& solid, const G4VisAttributes& attributes,
            const G4Transform3D& transformation);

  void List(std::ostream& os) const;

  G4bool Notify(G4ApplicationState requestedState) override;

 private:
  static G4VPhysicalVolume* World();
  G4String CheckVolume(const Scene::Volume& volume) const;
  void FillEmptyScene();
  void Revalidate();
  G4bool CanDraw() const;
  // Shows the view at the end of an event or run; a failure is a warning from origin.
  void ShowViewFrom(const char* origin);
  void BeginOfRun();
  void BeginOfEvent();
  void EndOfEvent();
  void EndOfRun();

  Listener fListener;
  G4bool fEnabled = true;
  std::vector<std::unique_ptr<Scene>> fScenes;
  std::vector<std::unique_ptr<Viewer>> fViewers;
  Scene* fCurrentScene = nullptr;
  Viewer* fCurrentViewer = nullptr;
  TrajectoryModels fModels;
  G4int fEventsThisRun = 0;
  G4bool fEventDrawn = true;  // false for events past the maximum kept
  G4bool fWarnedMaximum = false;
};

}  // namespace detail

#endif
