/*
 * A sensitive detector that registers "zirconiumCollection" and gives SegmentSD zirconium hit
 * segments to fill.
 */
#include "ZirconiumSD.hh"

#include "ZirconiumHitSegment.hh"

ZirconiumSD::ZirconiumSD(const G4String& name) : SegmentSD(name) {
  collectionName.push_back("zirconiumCollection");
}

HitSegment* ZirconiumSD::GetNewHit() {
  return new ZirconiumHitSegment;
}
