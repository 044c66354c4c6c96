// ZirconiumSD: the segment sensitive detector of the zirconium foil. It fills
// "zirconiumCollection" with ZirconiumHitSegments and behaves otherwise as SegmentSD.

#ifndef ZirconiumSD_hh
#define ZirconiumSD_hh

#include "SegmentSD.hh"

class ZirconiumSD : public SegmentSD {
 public:
  explicit ZirconiumSD(const G4String& name);
  ~ZirconiumSD() override = default;

  HitSegment* GetNewHit() override;
};

#endif
