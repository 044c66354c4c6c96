// ScintHitSegment: the hit segment of the plastic scintillator counters; it merges with a segment
// of its parent track whose time interval overlaps its own. Adds no fields, so it shares the pool
// HitSegmentAllocator with every other kind.

#ifndef ScintHitSegment_hh
#define ScintHitSegment_hh

#include "HitSegment.hh"

class ScintHitSegment : public HitSegment {
 public:
  // True for a segment of a daughter of `other`'s track whose time interval overlaps it.
  G4bool CheckMergeCondition(HitSegment* other) override;
};

#endif
