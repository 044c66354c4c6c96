// WC3FrameConstructor: the passive support frame around the third wire chamber: an air-filled,
// L-shaped ring (a wall from r 157 to 172.7 mm and a flange at its -z end out to 245.9625 mm)
// carrying three G10 arc segments, nine G10 ribs of three heights and nine G10 boards, 40 degrees
// apart. Lengths in mm.

#ifndef WC3FrameConstructor_hh
#define WC3FrameConstructor_hh

#include "GeoConstructor.hh"

class WC3FrameConstructor : public GeoConstructor {
 public:
  WC3FrameConstructor(const G4String& name, GeoConstructor* parent);
  ~WC3FrameConstructor() override = default;

  // The frame "wc3_frame" with its ribs, boards and arcs.
  G4LogicalVolume* GetPiece() override;

 private:
  void Init();
};

#endif
