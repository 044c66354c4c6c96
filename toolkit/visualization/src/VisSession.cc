/*
 * Holds the visualization state: the owned viewers and scenes, pointers to the current ones, the
 * enabled flag and per-run event counters. Creating viewers or scenes, adding volumes and enabling
 * or disabling all call Revalidate, which tells the listener whether drawing is currently
 * possible. Notify maps application state transitions to begin and end of run and event. Those
 * hooks gather trajectories and solid edges into the current viewer's transients and show the view
 * at the end of an event or run. ShowView fills an empty scene with the world, resolves the
 * scene's volumes against the tracking geometry and has the viewer write its file.
 */
#include "detail/VisSession.hh"

#include <ostream>
#include <sstream>

#include "G4Event.hh"
#include "G4EventManager.hh"
#include "G4Exception.hh"
#include "G4Navigator.hh"
#include "G4RunManager.hh"
#include "G4StateManager.hh"
#include "G4TrajectoryContainer.hh"
#include "G4TransportationManager.hh"
#include "G4UImanager.hh"
#include "G4VTrajectory.hh"
#include "G4VisAttributes.hh"
#include "G4VisManager.hh"
#include "detail/OffscreenViewer.hh"
#include "detail/VrmlViewer.hh"

namespace detail {

namespace {

G4bool Says(G4VisManager::Verbosity level) {
  return G4VisManager::GetVerbosity() >= level;
}

}  // namespace

VisSession::VisSession(Listener listener) : fListener(std::move(listener)) {}

VisSession::~VisSession() = default;

const std::vector<VisSession::GraphicsSystem>& VisSession::Systems() {
  // Each entry is a name and a nickname, and Open accepts either one.
  static const std::vector<GraphicsSystem> systems = {{"TOOLSSG_OFFSCREEN", "TSG_OFFSCREEN"},
                                                      {"VRML2FILE", "VRML2FILE"}};
  return systems;
}

// This is null until the geometry is built, and every caller tests for that.
G4VPhysicalVolume* VisSession::World() {
  return G4TransportationManager::GetTransportationManager()
      ->GetNavigatorForTracking()
      ->GetWorldVolume();
}

// Width and height are used only by the offscreen viewer. The name counts existing viewers, so the
// third viewer opened with VRML2FILE becomes "viewer-2 (VRML2FILE)".
G4String VisSession::Open(const G4String& system, G4int width, G4int height) {
  const GraphicsSystem* chosen = nullptr;
  for (const GraphicsSystem& candidate : Systems()) {
    if (system == candidate.name || system == candidate.nickname) chosen = &candidate;
  }
  if (chosen == nullptr) return "graphics system \"" + system + "\" is not available";
  const G4String name = "viewer-" + std::to_string(fViewers.size()) + " (" + chosen->nickname + ")";
  std::unique_ptr<Viewer> viewer;
  if (chosen->name == "VRML2FILE") {
    viewer = std::make_unique<VrmlViewer>(name);
  } else {
    viewer = std::make_unique<OffscreenViewer>(name, width, height);
  }
  // A new viewer starts from the view of the current one, as in Geant4.
  if (fCurrentViewer != nullptr) viewer->View() = fCurrentViewer->View();
  fViewers.push_back(std::move(viewer));
  fCurrentViewer = fViewers.back().get();
  // The new viewer becomes current before a scene is created, so the CreateScene call and the
  // Revalidate after it both see the new viewer.
  if (fCurrentScene == nullptr) CreateScene("");
  Revalidate();
  if (Says(G4VisManager::confirmations)) {
    G4cout << "Viewer \"" << name << "\" created; it draws scene \"" << fCurrentScene->name << "\"."
           << G4endl;
  }
  return G4String();
}

// An empty name becomes "scene-N", where N is the number of scenes so far. Any name already in use
// is refused, and the new scene becomes current.
G4String VisSession::CreateScene(const G4String& name) {
  const G4String chosen = name.empty() ? G4String("scene-" + std::to_string(fScenes.size())) : name;
  for (const auto& scene : fScenes) {
    if (scene->name == chosen) return "a scene named \"" + chosen + "\" exists already";
  }
  fScenes.push_back(std::make_unique<Scene>());
  fScenes.back()->name = chosen;
  fCurrentScene = fScenes.back().get();
  Revalidate();
  return G4String();
}

// Resolves a one-volume probe scene against the geometry; a non-empty result means the name, and
// the copy number when it is 0 or more, exists.
G4String VisSession::CheckVolume(const Scene::Volume& volume) const {
  G4VPhysicalVolume* world = World();
  if (world == nullptr) return "there is no geometry yet (/run/initialize builds it)";
  Scene probe;
  probe.volumes.push_back(volume);
  if (!SceneVolumes(probe, *world).Empty()) return G4String();
  return "no physical volume \"" + volume.name + "\"" +
         (volume.copyNo >= 0 ? " with copy number " + std::to_string(volume.copyNo) : "") +
         " in the geometry";
}

// The check comes before any scene is created, so an unknown volume leaves the session unchanged.
G4String VisSession::AddVolume(const Scene::Volume& volume) {
  const G4String error = CheckVolume(volume);
  if (!error.empty()) return error;
  if (fCurrentScene == nullptr) CreateScene("");
  fCurrentScene->volumes.push_back(volume);
  Revalidate();
  return G4String();
}

// Always starts a fresh scene, so the volume is drawn without the volumes of earlier scenes.
G4String VisSession::DrawVolume(const Scene::Volume& volume) {
  const G4String error = CheckVolume(volume);
  if (!error.empty()) return error;
  CreateScene("");
  return AddVolume(volume);
}

// Each word must be "smooth" or "rich", and repeats are harmless. An empty type gives plain
// trajectories. For example, "rich smooth" stores type 4 and records "smooth rich". A scene is
// created before storeTrajectory runs, so it stays even if that command is refused.
G4String VisSession::AddTrajectories(const G4String& type) {
  G4bool smooth = false, rich = false;
  std::istringstream words(type);
  for (G4String word; words >> word;) {
    if (word == "smooth") {
      smooth = true;
    } else if (word == "rich") {
      rich = true;
    } else {
      return "trajectory type \"" + word + "\" is not one of smooth, rich";
    }
  }
  if (fCurrentScene == nullptr) CreateScene("");
  // Geant4's trajectory types: 1 plain, 2 smooth, 3 rich, 4 smooth and rich.
  const G4int store = smooth && rich ? 4 : rich ? 3 : smooth ? 2 : 1;
  if (G4UImanager::GetUIpointer()->ApplyCommand("/tracking/storeTrajectory " +
                                                std::to_string(store)) != 0) {
    return "trajectories cannot be stored (/tracking/storeTrajectory refused)";
  }
  fCurrentScene->drawsTrajectories = true;
  fCurrentScene->trajectoryType = (smooth ? G4String("smooth") : G4String()) +
                                  (smooth && rich ? " " : "") + (rich ? "rich" : "");
  return G4String();
}

G4String VisSession::SetEndOfEventAction(G4bool refresh, G4int maxNumberOfKeptEvents) {
  // Unlike the other scene setters, this one refuses rather than creating a scene.
  if (fCurrentScene == nullptr) return "there is no current scene (/vis/scene/create makes one)";
  fCurrentScene->refreshAtEndOfEvent = refresh;
  fCurrentScene->maxNumberOfKeptEvents = maxNumberOfKeptEvents;
  return G4String();
}

// Returns false without a geometry or current scene; the bounding sphere's radius is discarded.
G4bool VisSession::SceneCentre(G4ThreeVector& centre) {
  G4VPhysicalVolume* world = World();
  if (world == nullptr || fCurrentScene == nullptr) return false;
  G4double radius = 0.;
  SceneVolumes(*fCurrentScene, *world).BoundingSphere(centre, radius);
  return true;
}

// The order matters: FillEmptyScene needs the world checked, and the scene must resolve to at
// least one volume before the viewer writes. The viewer fills in the file name even on failure, so
// the message can name it.
G4String VisSession::ShowView() {
  if (fCurrentViewer == nullptr) return "there is no viewer (/vis/open makes one)";
  G4VPhysicalVolume* world = World();
  if (world == nullptr) return "there is no geometry yet (/run/initialize builds it)";
  FillEmptyScene();
  const SceneVolumes volumes(*fCurrentScene, *world);
  if (volumes.Empty()) {
    return "none of the volumes of scene \"" + fCurrentScene->name + "\" is in the geometry";
  }
  G4String file;
  const G4String error = fCurrentViewer->ShowView(volumes, *world, file);
  if (!error.empty()) return "\"" + file + "\" was not written: " + error;
  if (Says(G4VisManager::warnings)) {
    G4cout << fCurrentViewer->Name() << ": wrote \"" << file << "\"" << G4endl;
  }
  return G4String();
}

void VisSession::SetEnabled(G4bool enabled) {
  fEnabled = enabled;
  Revalidate();
}

G4bool VisSession::IsValidView() const {
  return fCurrentViewer != nullptr && fCurrentScene != nullptr && World() != nullptr;
}

// Adds the world, with copy number and depth -1, only when a view could be drawn and the scene has
// no volumes yet.
void VisSession::FillEmptyScene() {
  if (!IsValidView() || !fCurrentScene->volumes.empty()) return;
  fCurrentScene->volumes.push_back({"world", -1, -1});
  if (Says(G4VisManager::warnings)) {
    G4cout << "Scene \"" << fCurrentScene->name
           << "\" has no volumes: the world is added (/vis/drawVolume chooses others)." << G4endl;
  }
}

void VisSession::Revalidate() {
  // The listener is called on every revalidation, even when the result has not changed.
  fListener(CanDraw());
}

G4bool VisSession::CanDraw() const {
  return fEnabled && IsValidView();
}

void VisSession::Draw(const G4VTrajectory& trajectory) {
  // fEventDrawn is false for events past the accumulation limit, so their trajectories are
  // skipped.
  if (!fEventDrawn || !CanDraw()) return;
  fModels.Current().Draw(trajectory, fCurrentViewer->GetTransients());
}

void VisSession::Draw(const G4VSolid& solid, const G4VisAttributes& attributes,
                      const G4Transform3D& transformation) {
  // Invisible attributes are skipped, and curved edges use the current view's segments per circle.
  if (!fEventDrawn || !attributes.IsVisible() || !CanDraw()) return;
  for (Polyline3D& edge :
       SolidEdges(solid, fCurrentViewer->View().lineSegmentsPerCircle, transformation)) {
    fCurrentViewer->GetTransients().lines.push_back(
        {std::move(edge), attributes.GetColour(), attributes.GetLineWidth()});
  }
}

void VisSession::ShowViewFrom(const char* origin) {
  const G4String error = ShowView();
  // A failed show becomes a JustWarning exception tagged with the caller's name, so the run goes
  // on.
  if (!error.empty()) G4Exception(origin, "VisMan0101", JustWarning, error.c_str());
}

// Always returns true, so the state change is never vetoed; other transitions are ignored.
G4bool VisSession::Notify(G4ApplicationState requestedState) {
  const G4ApplicationState state = G4StateManager::GetStateManager()->GetCurrentState();
  if (state == G4State_Idle && requestedState == G4State_GeomClosed) {
    BeginOfRun();
  } else if (state == G4State_GeomClosed && requestedState == G4State_EventProc) {
    BeginOfEvent();
  } else if (state == G4State_EventProc && requestedState == G4State_GeomClosed) {
    EndOfEvent();
  } else if (state == G4State_GeomClosed && requestedState == G4State_Idle) {
    EndOfRun();
  }
  return true;
}

// Resets the counters, so the first events of each run are drawn again, and clears the previous
// run's transients.
void VisSession::BeginOfRun() {
  fEventsThisRun = 0;
  fEventDrawn = true;
  fWarnedMaximum = false;
  FillEmptyScene();
  if (CanDraw()) fCurrentViewer->GetTransients().Clear();
  Revalidate();
}

void VisSession::BeginOfEvent() {
  // The count grows even when nothing can be drawn, so the limit counts every event of the run.
  ++fEventsThisRun;
  if (!CanDraw()) return;
  if (fCurrentScene->refreshAtEndOfEvent) {
    fCurrentViewer->GetTransients().Clear();
    return;
  }
  // In accumulate mode with a maximum of 100, events 1 to 100 are drawn and later ones are
  // skipped, with one warning per run. A maximum below 0 means no limit.
  const G4int maximum = fCurrentScene->maxNumberOfKeptEvents;
  fEventDrawn = maximum < 0 || fEventsThisRun <= maximum;
  if (!fEventDrawn && !fWarnedMaximum && Says(G4VisManager::warnings)) {
    G4cout << "WARNING: G4VisManager: " << maximum << " events are accumulated already;"
           << " later events of this run are not drawn (/vis/scene/endOfEventAction accumulate"
           << " <maxNumber> changes the limit, -1 for none)." << G4endl;
    fWarnedMaximum = true;
  }
}

void VisSession::EndOfEvent() {
  if (!CanDraw()) return;
  const G4Event* event = G4EventManager::GetEventManager()->GetConstCurrentEvent();
  if (fEventDrawn && fCurrentScene->drawsTrajectories && event != nullptr) {
    if (G4TrajectoryContainer* trajectories = event->GetTrajectoryContainer()) {
      for (std::size_t i = 0; i < trajectories->size(); ++i) (*trajectories)[i]->DrawTrajectory();
    }
  }
  const G4RunManager* runManager = G4RunManager::GetRunManager();
  // Event IDs start at 0, so with 10 events to process, ID 9 is the last. The last event is not
  // shown here because EndOfRun shows it, so the file is not written twice.
  const G4bool lastOfRun = event == nullptr || runManager == nullptr ||
                           event->GetEventID() + 1 >= runManager->GetNumberOfEventsToBeProcessed();
  if (fCurrentScene->refreshAtEndOfEvent && !lastOfRun) {
    ShowViewFrom("G4VisManager::EndOfEvent()");
  }
}

void VisSession::EndOfRun() {
  // A run without events writes nothing. Setting fEventDrawn afterwards lets draws outside a run
  // through again.
  if (fEventsThisRun > 0 && CanDraw()) ShowViewFrom("G4VisManager::EndOfRun()");
  fEventDrawn = true;
}

void VisSession::List(std::ostream& os) const {
  os << "Graphics systems:";
  for (const GraphicsSystem& system : Systems()) {
    os << ' ' << system.name << " (" << system.nickname << ')';
  }
  os << ", ATree (/vis/drawTree)\nScenes:\n";
  for (const auto& scene : fScenes) {
    // The current scene, and below the current viewer, is marked with "*".
    os << (scene.get() == fCurrentScene ? "  * " : "    ") << scene->name << ":";
    for (const Scene::Volume& volume : scene->volumes) {
      os << " volume " << volume.name << " (copy " << volume.copyNo << ", depth " << volume.depth
         << ");";
    }
    if (scene->drawsTrajectories) {
      os << " trajectories" << (scene->trajectoryType.empty() ? "" : " " + scene->trajectoryType)
         << " at the end of each event;";
    }
    os << " end of event: "
       << (scene->refreshAtEndOfEvent
               ? G4String("refresh")
               : "accumulate (at most " + std::to_string(scene->maxNumberOfKeptEvents) + ")")
       << '\n';
  }
  os << "Viewers:\n";
  for (const auto& viewer : fViewers) {
    const ViewParameters& view = viewer->View();
    os << (viewer.get() == fCurrentViewer ? "  * " : "    ") << viewer->Name() << ": viewpoint "
       << view.viewpointDirection << ", up " << view.upVector << ", zoom " << view.zoomFactor
       << ", " << (view.style == ViewParameters::Style::surface ? "surface" : "wireframe") << ", "
       << (view.fieldHalfAngle > 0. ? "perspective" : "orthogonal")
       << (view.sectioning ? ", section" : "") << '\n';
  }
  os << "Visualization is " << (fEnabled ? "enabled" : "disabled") << ".\n";
  fModels.List(os);
}

}  // namespace detail
