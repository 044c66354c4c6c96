// ScintSD: the segment sensitive detector of the plastic scintillator counters (the veto ring of
// the beam wire chamber is passive). It fills "scintCollection" with ScintHitSegments and behaves
// otherwise as SegmentSD.

#ifndef ScintSD_hh
#define ScintSD_hh

#include "SegmentSD.hh"

class ScintSD : public SegmentSD {
 public:
  explicit ScintSD(const G4String& name);
  ~ScintSD() override = default;

  HitSegment* GetNewHit() override;
};

#endif
