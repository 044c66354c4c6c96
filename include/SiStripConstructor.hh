// SiStripConstructor: the silicon strip module, a box holding two square sensors 61.44 mm on a
// side and 0.285 mm thick, each cut into 48 strips 1.28 mm wide (a replica along x, read out by
// "wireChamberSD"), the second turned so that its strips cross the first's. Around them: windowed
// G10 boards, ceramic substrates, four preamplifier boards with aluminium covers, and crossed
// aluminium plates on the outer faces. The world places the one module at three stations.

#ifndef SiStripConstructor_hh
#define SiStripConstructor_hh

#include "GeoConstructor.hh"

class SiStripConstructor : public GeoConstructor {
 public:
  SiStripConstructor(const G4String& name, GeoConstructor* parent);
  ~SiStripConstructor() override = default;

  // The outer envelope "sistrip_envelope" with everything inside.
  G4LogicalVolume* GetPiece() override;

 private:
  void Init();
};

#endif
