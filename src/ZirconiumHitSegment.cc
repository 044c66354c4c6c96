/*
 * Zirconium hit segments merge with any segment; the static_assert keeps their size equal to
 * HitSegment's.
 */
#include "ZirconiumHitSegment.hh"

static_assert(sizeof(ZirconiumHitSegment) == sizeof(HitSegment),
              "segment kinds share the HitSegment pool and may add no fields");

G4bool ZirconiumHitSegment::CheckMergeCondition(HitSegment*) {
  return true;
}
