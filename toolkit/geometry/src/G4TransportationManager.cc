/*
 * Central point for the tracking navigator, the list of owned navigators, the world volumes and
 * the detector field manager, reached through a function-local singleton. The constructor builds
 * its own field manager, a tracking navigator and a propagator bound to both, so all of them exist
 * before any setter runs. The setters keep the propagator in step, and the first entry of fWorlds
 * is the world given to the tracking navigator.
 */
#include "G4TransportationManager.hh"

#include <algorithm>

#include "G4FieldManager.hh"
#include "G4GeometryMessenger.hh"
#include "G4Navigator.hh"
#include "G4PropagatorInField.hh"
#include "G4VPhysicalVolume.hh"

namespace {
G4TransportationManager* gInstance = nullptr;
}

// gInstance is set on every call. GetInstanceIfExist returns null before the first call here, and
// again once the static instance is destroyed.
G4TransportationManager* G4TransportationManager::GetTransportationManager() {
  static G4TransportationManager instance;
  gInstance = &instance;
  return gInstance;
}

G4TransportationManager* G4TransportationManager::GetInstanceIfExist() {
  return gInstance;
}

// Member order matters here: fFieldManager and the propagator take pointers from members built
// before them.
G4TransportationManager::G4TransportationManager()
    : fOwnedFieldManager(std::make_unique<G4FieldManager>()),
      fFieldManager(fOwnedFieldManager.get()) {
  fNavigators.push_back(std::make_unique<G4Navigator>());
  fNavigatorForTracking = fNavigators.back().get();
  fNavigatorForTracking->Activate(true);
  fOwnedPropagator = std::make_unique<G4PropagatorInField>(fNavigatorForTracking, fFieldManager);
  fPropagatorInField = fOwnedPropagator.get();
  fGeomMessenger = std::make_unique<G4GeometryMessenger>(this);
}

G4TransportationManager::~G4TransportationManager() {
  gInstance = nullptr;
}

// A navigator not yet in fNavigators is wrapped in an owning pointer by emplace_back, so the
// manager takes ownership of it. The previous tracking navigator is not deactivated here.
void G4TransportationManager::SetNavigatorForTracking(G4Navigator* newNavigator) {
  if (newNavigator == nullptr || newNavigator == fNavigatorForTracking) return;
  auto owned = std::find_if(fNavigators.begin(), fNavigators.end(),
                            [newNavigator](const auto& n) { return n.get() == newNavigator; });
  if (owned == fNavigators.end()) fNavigators.emplace_back(newNavigator);
  fNavigatorForTracking = newNavigator;
  fNavigatorForTracking->Activate(true);
  if (fPropagatorInField != nullptr) fPropagatorInField->SetNavigatorForPropagating(newNavigator);
  if (!fWorlds.empty()) fNavigatorForTracking->SetWorldVolume(fWorlds.front());
}

// Slot 0 of fWorlds holds the tracking world; replacing it leaves the other entries untouched.
void G4TransportationManager::SetWorldForTracking(G4VPhysicalVolume* theWorld) {
  if (fWorlds.empty()) {
    fWorlds.push_back(theWorld);
  } else {
    fWorlds.front() = theWorld;
  }
  fNavigatorForTracking->SetWorldVolume(theWorld);
}

void G4TransportationManager::SetFieldManager(G4FieldManager* newFieldManager) {
  fFieldManager = newFieldManager;
  if (fPropagatorInField != nullptr) fPropagatorInField->SetDetectorFieldManager(newFieldManager);
}

// Searches linearly by name and skips null entries; returns null when no world has that name.
G4VPhysicalVolume* G4TransportationManager::IsWorldExisting(const G4String& worldName) {
  for (G4VPhysicalVolume* world : fWorlds) {
    if (world != nullptr && world->GetName() == worldName) return world;
  }
  return nullptr;
}
