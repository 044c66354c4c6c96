/*
 * Crystal hit segments accept every merge and may add no data beyond HitSegment.
 */
#include "CrystalHitSegment.hh"

static_assert(sizeof(CrystalHitSegment) == sizeof(HitSegment),
              "segment kinds share the HitSegment pool and may add no fields");

G4bool CrystalHitSegment::CheckMergeCondition(HitSegment*) {
  return true;
}
