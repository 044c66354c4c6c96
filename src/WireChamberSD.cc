/*
 * A segment sensitive detector that registers "wireChamberCollection" and makes each new hit a
 * WireChamberHitSegment.
 */
#include "WireChamberSD.hh"

#include "WireChamberHitSegment.hh"

WireChamberSD::WireChamberSD(const G4String& name) : SegmentSD(name) {
  collectionName.push_back("wireChamberCollection");
}

HitSegment* WireChamberSD::GetNewHit() {
  return new WireChamberHitSegment;
}
