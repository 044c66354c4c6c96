// Owns the navigator the tracking uses, the list of worlds it navigates (the mass world
// first), the detector-wide field manager with the field propagator that picks each volume's
// field, and the /geometry/ commands. The tracking's transportation asks it for the navigator
// and the propagator; the run manager gives it the world volume.

#ifndef G4TransportationManager_hh
#define G4TransportationManager_hh

#include <memory>
#include <vector>

#include "globals.hh"

class G4FieldManager;
class G4GeometryMessenger;
class G4Navigator;
class G4PropagatorInField;
class G4VPhysicalVolume;

class G4TransportationManager {
 public:
  static G4TransportationManager* GetTransportationManager();
  static G4TransportationManager* GetInstanceIfExist();
  ~G4TransportationManager();

  G4TransportationManager(const G4TransportationManager&) = delete;
  G4TransportationManager& operator=(const G4TransportationManager&) = delete;

  G4Navigator* GetNavigatorForTracking() const { return fNavigatorForTracking; }
  // The manager takes ownership of a navigator it did not create.
  void SetNavigatorForTracking(G4Navigator* newNavigator);
  // Sets the mass world of the tracking navigator (and of the world list).
  void SetWorldForTracking(G4VPhysicalVolume* theWorld);

  std::size_t GetNoWorlds() const { return fWorlds.size(); }
  std::vector<G4VPhysicalVolume*>::iterator GetWorldsIterator() { return fWorlds.begin(); }
  G4VPhysicalVolume* IsWorldExisting(const G4String& worldName);

  // The field manager of the whole detector (no field until one is set on it); a volume's own
  // field manager overrides it. A manager set here stays the caller's.
  G4FieldManager* GetFieldManager() const { return fFieldManager; }
  void SetFieldManager(G4FieldManager* newFieldManager);
  G4PropagatorInField* GetPropagatorInField() const { return fPropagatorInField; }
  void SetPropagatorInField(G4PropagatorInField* newFieldPropagator) {
    fPropagatorInField = newFieldPropagator;
  }

 private:
  G4TransportationManager();

  std::vector<std::unique_ptr<G4Navigator>> fNavigators;
  G4Navigator* fNavigatorForTracking = nullptr;
  std::vector<G4VPhysicalVolume*> fWorlds;
  std::unique_ptr<G4FieldManager> fOwnedFieldManager;
  G4FieldManager* fFieldManager;
  std::unique_ptr<G4PropagatorInField> fOwnedPropagator;
  G4PropagatorInField* fPropagatorInField;
  std::unique_ptr<G4GeometryMessenger> fGeomMessenger;
};

#endif
