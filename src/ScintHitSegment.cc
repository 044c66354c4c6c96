/*
 * Scintillator hit segment that differs from HitSegment only in its merge test against another
 * segment.
 */
#include "ScintHitSegment.hh"

static_assert(sizeof(ScintHitSegment) == sizeof(HitSegment),
              "segment kinds share the HitSegment pool and may add no fields");

G4bool ScintHitSegment::CheckMergeCondition(HitSegment* other) {
  if (GetParentID() != other->GetTrackID()) {
    return false;
  }
  return other->GetStopTime() > GetStartTime() ||
         (GetStopTime() > other->GetStartTime() && other->GetStartTime() > GetStartTime());
}
