/*
 * Chooses the field manager that applies to the current volume and remembers it in
 * fCurrentFieldMgr. The detector-wide manager is the default; a region's manager overrides it, and
 * a logical volume's own manager overrides both. The intersection-locator constructor argument is
 * ignored.
 */
#include "G4PropagatorInField.hh"

#include "G4LogicalVolume.hh"
#include "G4Region.hh"
#include "G4VPhysicalVolume.hh"

G4PropagatorInField::G4PropagatorInField(G4Navigator* theNavigator,
                                         G4FieldManager* detectorFieldMgr, G4VIntersectionLocator*)
    : fNavigator(theNavigator),
      fDetectorFieldMgr(detectorFieldMgr),
      fCurrentFieldMgr(detectorFieldMgr) {}

// Resetting to the detector manager first means a volume with no manager of its own never inherits
// the previous volume's choice. A null volume yields the detector manager.
G4FieldManager* G4PropagatorInField::FindAndSetFieldManager(G4VPhysicalVolume* pCurrentPhysVol) {
  // The most local manager wins: the volume's own, then its region's, then the detector's.
  fCurrentFieldMgr = fDetectorFieldMgr;
  if (pCurrentPhysVol != nullptr) {
    const G4LogicalVolume* logical = pCurrentPhysVol->GetLogicalVolume();
    const G4Region* region = logical->GetRegion();
    if (region != nullptr && region->GetFieldManager() != nullptr) {
      fCurrentFieldMgr = region->GetFieldManager();
    }
    if (logical->GetFieldManager() != nullptr) fCurrentFieldMgr = logical->GetFieldManager();
  }
  return fCurrentFieldMgr;
}

G4int G4PropagatorInField::SetVerboseLevel(G4int verbose) {
  fVerboseLevel = verbose;
  return fVerboseLevel;
}
