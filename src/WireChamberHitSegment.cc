/*
 * Wire-chamber segments never merge: CheckMergeCondition always refuses, and the type adds no
 * fields to HitSegment.
 */
#include "WireChamberHitSegment.hh"

static_assert(sizeof(WireChamberHitSegment) == sizeof(HitSegment),
              "segment kinds share the HitSegment pool and may add no fields");

G4bool WireChamberHitSegment::CheckMergeCondition(HitSegment*) {
  return false;
}
