// BeamWCConstructor: the beam wire chamber, a cylinder 133.35 mm across and 108.282 mm long
// holding six wire planes in counting gas ("WCGas"), each cut into 40 sensitive strips 2.4 mm
// wide ("Cellb", read out by "wireChamberSD"), turned by 180, -60 and +60 degrees in turn. Outside
// the gas, upstream: a veto scintillator ring and an aluminium flange; both ends of the gas are
// closed by aluminium window flanges with 25 um Mylar foils. All lengths in mm.

#ifndef BeamWCConstructor_hh
#define BeamWCConstructor_hh

#include "GeoConstructor.hh"

class BeamWCConstructor : public GeoConstructor {
 public:
  BeamWCConstructor(const G4String& name, GeoConstructor* parent);
  ~BeamWCConstructor() override = default;

  // The envelope "beamWC_envelope" with everything inside.
  G4LogicalVolume* GetPiece() override;

 private:
  void Init();
};

#endif
