// G4PropagatorInField: finds the field in force for the tracking. It keeps the detector's
// global field manager and, for each volume the track is in, picks the volume's own manager
// (set on its logical volume), else its region's, else the global one. The transportation
// manager owns the one the tracking uses; the transportation and the decay with spin ask it
// for the current manager.
#ifndef G4PropagatorInField_hh
#define G4PropagatorInField_hh

#include "globals.hh"

class G4FieldManager;
class G4Navigator;
class G4VIntersectionLocator;
class G4VPhysicalVolume;

class G4PropagatorInField {
 public:
  G4PropagatorInField(G4Navigator* theNavigator, G4FieldManager* detectorFieldMgr,
                      G4VIntersectionLocator* vLocator = nullptr);
  ~G4PropagatorInField() = default;
  G4PropagatorInField(const G4PropagatorInField&) = delete;
  G4PropagatorInField& operator=(const G4PropagatorInField&) = delete;

  // The volume's own manager, its region's, or the detector's; becomes the current manager.
  G4FieldManager* FindAndSetFieldManager(G4VPhysicalVolume* pCurrentPhysVol);
  G4FieldManager* GetCurrentFieldManager() { return fCurrentFieldMgr; }
  void SetCurrentFieldManager(G4FieldManager* newFieldManager) {
    fCurrentFieldMgr = newFieldManager;
  }
  void SetDetectorFieldManager(G4FieldManager* newGlobalFieldManager) {
    fDetectorFieldMgr = newGlobalFieldManager;
  }

  G4Navigator* GetNavigatorForPropagating() { return fNavigator; }
  void SetNavigatorForPropagating(G4Navigator* SimpleOrMultiNavigator) {
    if (SimpleOrMultiNavigator != nullptr) fNavigator = SimpleOrMultiNavigator;
  }

  G4double GetLargestAcceptableStep() const { return fLargestAcceptableStep; }
  void SetLargestAcceptableStep(G4double newBigDist) { fLargestAcceptableStep = newBigDist; }
  G4int GetVerboseLevel() const { return fVerboseLevel; }
  G4int SetVerboseLevel(G4int verbose);

 private:
  G4Navigator* fNavigator;
  G4FieldManager* fDetectorFieldMgr;
  G4FieldManager* fCurrentFieldMgr;
  G4double fLargestAcceptableStep = 1000.0;  // mm
  G4int fVerboseLevel = 0;
};

#endif
