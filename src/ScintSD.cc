/*
 * Segment detector that fills "scintCollection" with ScintHitSegment entries.
 */
#include "ScintSD.hh"

#include "ScintHitSegment.hh"

ScintSD::ScintSD(const G4String& name) : SegmentSD(name) {
  collectionName.push_back("scintCollection");
}

HitSegment* ScintSD::GetNewHit() {
  return new ScintHitSegment;
}
