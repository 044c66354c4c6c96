// G4VSensitiveDetector: base of the sensitive detectors. Attached to logical volumes, a
// detector receives every step taken in them (Hit, called by the stepping manager, passes it on
// to ProcessHits when the detector is active and its filter accepts the step), opens its hit
// collections at the start of each event (Initialize) and closes them at the end (EndOfEvent).
// A name "dir/name" places the detector in the directory /dir/ of the detector manager.
#ifndef G4VSensitiveDetector_hh
#define G4VSensitiveDetector_hh

#include "G4CollectionNameVector.hh"
#include "G4VSDFilter.hh"
#include "globals.hh"

class G4HCofThisEvent;
class G4Step;
class G4TouchableHistory;
class G4VReadOutGeometry;

class G4VSensitiveDetector {
 public:
  explicit G4VSensitiveDetector(const G4String& name);
  G4VSensitiveDetector(const G4VSensitiveDetector& right) = default;
  G4VSensitiveDetector& operator=(const G4VSensitiveDetector& right) = default;
  virtual ~G4VSensitiveDetector() = default;

  G4bool operator==(const G4VSensitiveDetector& right) const { return this == &right; }
  G4bool operator!=(const G4VSensitiveDetector& right) const { return this != &right; }

  virtual void Initialize(G4HCofThisEvent*) {}
  virtual void EndOfEvent(G4HCofThisEvent*) {}
  virtual void clear() {}
  virtual void DrawAll() {}
  virtual void PrintAll() {}

  // Hands the step to ProcessHits unless the detector is inactive or its filter refuses it.
  // This toolkit has no readout geometries, so ProcessHits always gets a null history.
  G4bool Hit(G4Step* aStep) {
    if (!active) return false;
    if (filter != nullptr && !filter->Accept(aStep)) return false;
    return ProcessHits(aStep, nullptr);
  }

  void SetROgeometry(G4VReadOutGeometry* value) { ROgeometry = value; }
  G4VReadOutGeometry* GetROgeometry() const { return ROgeometry; }
  void SetFilter(G4VSDFilter* value) { filter = value; }
  G4VSDFilter* GetFilter() const { return filter; }

  G4int GetNumberOfCollections() const { return static_cast<G4int>(collectionName.size()); }
  const G4String& GetCollectionName(G4int id) const {
    return collectionName[static_cast<std::size_t>(id)];
  }
  void SetVerboseLevel(G4int vl) { verboseLevel = vl; }
  void Activate(G4bool activeFlag) { active = activeFlag; }
  G4bool isActive() const { return active; }
  const G4String& GetName() const { return SensitiveDetectorName; }
  const G4String& GetPathName() const { return thePathName; }
  const G4String& GetFullPathName() const { return fullPathName; }

  // Needed only for multi-threaded runs; this serial toolkit never calls it.
  virtual G4VSensitiveDetector* Clone() const;

 protected:
  virtual G4bool ProcessHits(G4Step* aStep, G4TouchableHistory* ROhist) = 0;
  // The detector manager's ID of the i-th collection of this detector.
  virtual G4int GetCollectionID(G4int i);

  G4CollectionNameVector collectionName;
  G4String SensitiveDetectorName;
  G4String thePathName;
  G4String fullPathName;
  G4int verboseLevel = 0;
  G4bool active = true;
  G4VReadOutGeometry* ROgeometry = nullptr;
  G4VSDFilter* filter = nullptr;
};

#endif
