// ZirconiumHitSegment: the hit segment of the zirconium foil; it always merges.
// Adds no fields, so it shares the pool HitSegmentAllocator with every other kind.

#ifndef ZirconiumHitSegment_hh
#define ZirconiumHitSegment_hh

#include "HitSegment.hh"

class ZirconiumHitSegment : public HitSegment {
 public:
  G4bool CheckMergeCondition(HitSegment* other) override;
};

#endif
