/*
 * Connects the application to visualization: owns a drawing session and the command sets that
 * drive it, and forwards draw requests to that session. The constructor hands the session a
 * callback that registers this manager as the concrete instance only while the session reports it
 * can draw. Initialise must run once before any commands exist: it registers graphics systems and
 * model factories, then builds every command set around the shared session. Volume draws are
 * reduced from physical to logical to solid before reaching the session, and trajectories pass a
 * filter first.
 */
#include "G4VisManager.hh"

#include "G4LogicalVolume.hh"
#include "G4VPhysicalVolume.hh"
#include "detail/GeometryCommands.hh"
#include "detail/ModelingCommands.hh"
#include "detail/OffscreenCommands.hh"
#include "detail/SceneCommands.hh"
#include "detail/TreeCommands.hh"
#include "detail/ViewerCommands.hh"
#include "detail/VisCommands.hh"
#include "detail/VisSession.hh"

G4VisManager::G4VisManager(const G4String& verbosityString)
    : fSession(std::make_unique<detail::VisSession>(
          [this](G4bool canDraw) { SetConcreteInstance(canDraw ? this : nullptr); })) {
  fVerbosity = GetVerbosityValue(verbosityString);
}

G4VisManager::~G4VisManager() {
  // Clears the registration only when it still points here, so a registration made by another
  // manager is left alone.
  if (GetConcreteInstance() == this) SetConcreteInstance(nullptr);
}

// A name matches when the lowered input begins with it, so "Warnings" and "allX" match, but "warn"
// does not. A whole-string integer is clamped to 0..6: "9" gives all, "-2" gives quiet. "3x" is
// not fully consumed, so it falls through to the message and warnings. The cast relies on the
// enumerators being numbered in the order of names.
G4VisManager::Verbosity G4VisManager::GetVerbosityValue(const G4String& verbosityString) {
  static const char* names[] = {"quiet",         "startup",    "errors", "warnings",
                                "confirmations", "parameters", "all"};
  const G4String lower = G4StrUtil::to_lower_copy(verbosityString);
  for (G4int i = 0; i < 7; ++i) {
    // Names are tried in index order, and the first match wins.
    if (lower.rfind(names[i], 0) == 0 && !lower.empty()) return static_cast<Verbosity>(i);
  }
  char* end = nullptr;
  const long level = std::strtol(verbosityString.c_str(), &end, 10);
  // The input must be non-empty and fully consumed; strtol leaves end at the start when no digits
  // are read.
  if (end != verbosityString.c_str() && *end == '\0') {
    return static_cast<Verbosity>(std::clamp(level, 0L, 6L));
  }
  G4cout << "G4VisManager: verbosity \"" << verbosityString
         << "\" not understood; using \"warnings\"." << G4endl;
  return warnings;
}

void G4VisManager::SetVerboseLevel(G4int level) {
  // Out-of-range levels are clamped rather than rejected, e.g. 10 becomes all.
  fVerbosity = static_cast<Verbosity>(std::clamp(level, 0, 6));
}

void G4VisManager::Initialise() {
  // A second call only warns, so the command sets are never built twice.
  if (fInitialised) {
    if (fVerbosity >= warnings)
      G4cout << "WARNING: G4VisManager::Initialise: already initialised." << G4endl;
    return;
  }
  RegisterGraphicsSystems();
  RegisterModelFactories();
  // Every command set built here, except the geometry and tree commands, works through the shared
  // session or its model list.
  fVisCommands = std::make_unique<detail::VisCommands>(*this, *fSession);
  fSceneCommands = std::make_unique<detail::SceneCommands>(*fSession);
  fViewerCommands = std::make_unique<detail::ViewerCommands>(*fSession);
  fGeometryCommands = std::make_unique<detail::GeometryCommands>();
  fModelingCommands = std::make_unique<detail::ModelingCommands>(fSession->Models());
  fOffscreenCommands = std::make_unique<detail::OffscreenCommands>(*fSession);
  fTreeCommands = std::make_unique<detail::TreeCommands>();
  fInitialised = true;
  if (fVerbosity >= startup) {
    G4cout << "Visualization Manager initialising...\nAvailable graphics systems:";
    for (const auto& system : detail::VisSession::Systems()) {
      G4cout << ' ' << system.name << " (" << system.nickname << ')';
    }
    G4cout << ", ATree (through /vis/drawTree)." << G4endl;
  }
}

void G4VisManager::Enable() {
  fSession->SetEnabled(true);
  if (fVerbosity >= confirmations) {
    G4cout << "G4VisManager::Enable: visualization enabled"
           << (IsValidView() ? "." : "; it draws once a viewer, a scene and a geometry exist.")
           << G4endl;
  }
}

void G4VisManager::Disable() {
  fSession->SetEnabled(false);
  if (fVerbosity >= confirmations) {
    G4cout << "G4VisManager::Disable: visualization disabled until /vis/enable." << G4endl;
  }
}

G4bool G4VisManager::IsEnabled() const {
  return fSession->IsEnabled();
}

G4bool G4VisManager::IsValidView() {
  return fSession->IsValidView();
}

void G4VisManager::Draw(const G4LogicalVolume& logicalVolume, const G4VisAttributes& attributes,
                        const G4Transform3D& objectTransformation) {
  // Logical volumes draw through their solid, and physical volumes through their logical volume,
  // so all three overloads end in fSession->Draw.
  Draw(*logicalVolume.GetSolid(), attributes, objectTransformation);
}

void G4VisManager::Draw(const G4VPhysicalVolume& physicalVolume, const G4VisAttributes& attributes,
                        const G4Transform3D& objectTransformation) {
  Draw(*physicalVolume.GetLogicalVolume(), attributes, objectTransformation);
}

void G4VisManager::Draw(const G4VSolid& solid, const G4VisAttributes& attributes,
                        const G4Transform3D& objectTransformation) {
  fSession->Draw(solid, attributes, objectTransformation);
}

void G4VisManager::DispatchToModel(const G4VTrajectory& trajectory) {
  // A trajectory is drawn only when FilterTrajectory accepts it.
  if (FilterTrajectory(trajectory)) fSession->Draw(trajectory);
}
