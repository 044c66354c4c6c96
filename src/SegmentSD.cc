/*
 * Turns energy-depositing steps into hit segments, one collection per event. A step either extends
 * the most recent segment, when SameHit accepts it, or opens a new one. A step whose start was set
 * by transportation always opens one. Subclasses pick the segment kind through GetNewHit and name
 * the collection.
 */
#include "SegmentSD.hh"

#include "G4HCofThisEvent.hh"
#include "G4SDManager.hh"
#include "G4Step.hh"
#include "G4StepPoint.hh"
#include "G4VProcess.hh"

SegmentSD::SegmentSD(const G4String& name) : G4VSensitiveDetector(name) {}

void SegmentSD::Initialize(G4HCofThisEvent* collections) {
  // The name comes from collectionName[0], which a subclass constructor must fill first, as
  // ScintSD does.
  fHitsCollection = new HitSegmentCollection(SensitiveDetectorName, collectionName[0]);
  // The ID is looked up only while fCollectionID is negative, and it is then reused for later
  // events.
  if (fCollectionID < 0) {
    fCollectionID = G4SDManager::GetSDMpointer()->GetCollectionID(SensitiveDetectorName + "/" +
                                                                  collectionName[0]);
  }
  collections->AddHitsCollection(fCollectionID, fHitsCollection);
}

void SegmentSD::EndOfEvent(G4HCofThisEvent*) {}

G4bool SegmentSD::ProcessHits(G4Step* step, G4TouchableHistory*) {
  // The negated test also skips a NaN deposit.
  if (!(step->GetTotalEnergyDeposit() > 0.)) {
    return true;
  }
  // A step right after a boundary crossing always opens a new segment, also on re-entry into
  // the volume instance of the most recent one.
  const G4VProcess* definingProcess = step->GetPreStepPoint()->GetProcessDefinedStep();
  if (definingProcess != nullptr && definingProcess->GetProcessType() == fTransportation) {
    StartSegment(step);
    return true;
  }
  fCurrentHit = static_cast<G4int>(fHitsCollection->entries()) - 1;
  if (fCurrentHit >= 0) {
    HitSegment* mostRecent = (*fHitsCollection)[fCurrentHit];
    if (mostRecent->SameHit(step)) {
      mostRecent->AddStep(step);
      return true;
    }
  }
  StartSegment(step);
  return true;
}

HitSegment* SegmentSD::GetNewHit() {
  return new HitSegment;
}

void SegmentSD::StartSegment(G4Step* step) {
  HitSegment* segment = GetNewHit();
  fHitsCollection->insert(segment);
  fCurrentHit = static_cast<G4int>(fHitsCollection->entries()) - 1;
  segment->AddStep(step);
}
