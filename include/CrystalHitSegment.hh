// CrystalHitSegment: the hit segment of the NaI crystal, its front window and the CsI ring; it
// always merges: the crystal's light is integrated whole. Adds no fields, so it shares the pool
// HitSegmentAllocator with every other kind.

#ifndef CrystalHitSegment_hh
#define CrystalHitSegment_hh

#include "HitSegment.hh"

class CrystalHitSegment : public HitSegment {
 public:
  G4bool CheckMergeCondition(HitSegment* other) override;
};

#endif
