// CrystalSD: the segment sensitive detector of the NaI crystal, its front window and the CsI ring.
// It fills "crystalCollection" with CrystalHitSegments and behaves otherwise as SegmentSD.

#ifndef CrystalSD_hh
#define CrystalSD_hh

#include "SegmentSD.hh"

class CrystalSD : public SegmentSD {
 public:
  explicit CrystalSD(const G4String& name);
  ~CrystalSD() override = default;

  HitSegment* GetNewHit() override;
};

#endif
