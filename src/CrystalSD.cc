/*
 * A segment sensitive detector whose hits are CrystalHitSegments, collected as crystalCollection.
 */
#include "CrystalSD.hh"

#include "CrystalHitSegment.hh"

CrystalSD::CrystalSD(const G4String& name) : SegmentSD(name) {
  collectionName.push_back("crystalCollection");
}

HitSegment* CrystalSD::GetNewHit() {
  return new CrystalHitSegment;
}
