#include "G4PropagatorInField.hh"

#include "G4LogicalVolume.hh"
#include "G4VPhysicalVolume.hh"

G4PropagatorInField::G4PropagatorInField(G4Navigator* theNavigator,
                                         G4FieldManager* detectorFieldMgr, G4VIntersectionLocator*)
    : fNavigator(theNavigator),
      fDetectorFieldMgr(detectorFieldMgr),
      fCurrentFieldMgr(detectorFieldMgr) {}

G4FieldManager* G4PropagatorInField::FindAndSetFieldManager(G4VPhysicalVolume* pCurrentPhysVol) {
  G4FieldManager* manager = nullptr;
  if (pCurrentPhysVol != nullptr) {
    manager = pCurrentPhysVol->GetLogicalVolume()->GetFieldManager();
  }
  fCurrentFieldMgr = manager != nullptr ? manager : fDetectorFieldMgr;
  return fCurrentFieldMgr;
}

G4int G4PropagatorInField::SetVerboseLevel(G4int verbose) {
  fVerboseLevel = verbose;
  return fVerboseLevel;
}
