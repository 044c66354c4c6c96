// BeamLineConstructor: the passive stretch of beam pipe upstream of the detector: an evacuated
// 8-inch iron pipe, then a 4-inch one joined to it by an iron reducing disk, closed downstream by
// a 76 um iron vacuum window (outer radii 101.6 and 51.054 mm). Lengths in mm.

#ifndef BeamLineConstructor_hh
#define BeamLineConstructor_hh

#include "GeoConstructor.hh"

class BeamLineConstructor : public GeoConstructor {
 public:
  BeamLineConstructor(const G4String& name, GeoConstructor* parent);
  ~BeamLineConstructor() override = default;

  // The envelope "beamline_envelope" holding pipes, vacuum, disk and window.
  G4LogicalVolume* GetPiece() override;

 private:
  void Init();
};

#endif
