// WireChamberHitSegment: the hit segment of the wire-chamber cells and silicon strips; it never
// merges: every cell and strip crossing is kept apart. Adds no fields, so it shares the pool
// HitSegmentAllocator with every other kind.

#ifndef WireChamberHitSegment_hh
#define WireChamberHitSegment_hh

#include "HitSegment.hh"

class WireChamberHitSegment : public HitSegment {
 public:
  G4bool CheckMergeCondition(HitSegment* other) override;
};

#endif
