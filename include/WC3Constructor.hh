// WC3Constructor: the third wire chamber, a flat cylinder 314 mm across and 24 mm thick between
// two aluminium cover rings, holding three wire planes of "WCGas" between 50.8 um Mylar foils at
// a 4 mm pitch, turned by 180, +60 and -60 degrees; each plane is cut into 48 sensitive strips
// 4.8 mm wide ("Cell", read out by "wireChamberSD"). Its support is WC3FrameConstructor. Lengths
// in mm.

#ifndef WC3Constructor_hh
#define WC3Constructor_hh

#include "GeoConstructor.hh"

class WC3Constructor : public GeoConstructor {
 public:
  WC3Constructor(const G4String& name, GeoConstructor* parent);
  ~WC3Constructor() override = default;

  // The envelope "wc3_envelope" with everything inside.
  G4LogicalVolume* GetPiece() override;

 private:
  void Init();
};

#endif
