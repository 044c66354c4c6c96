// WireChamberSD: the segment sensitive detector of the wire-chamber cells and silicon strips. It
// fills "wireChamberCollection" with WireChamberHitSegments and behaves otherwise as SegmentSD.

#ifndef WireChamberSD_hh
#define WireChamberSD_hh

#include "SegmentSD.hh"

class WireChamberSD : public SegmentSD {
 public:
  explicit WireChamberSD(const G4String& name);
  ~WireChamberSD() override = default;

  HitSegment* GetNewHit() override;
};

#endif
