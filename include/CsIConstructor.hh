// CsIConstructor: the CsI(Tl) ring around the upstream half of the NaI crystal. Rings of
// trapezoidal crystals, their flat inner faces at the inner radius, fill an air envelope that
// lies radially outside the crystal's aluminium shell and flanges (which end at r = 269.1 mm) and
// inside the world box (half-width 500 mm). The crystals are read out by "crystalSD"; CsI(Tl) is
// taken as pure CsI (the 0.1 % thallium doping does not change the transport).

#ifndef CsIConstructor_hh
#define CsIConstructor_hh

#include "GeoConstructor.hh"

class CsIConstructor : public GeoConstructor {
 public:
  CsIConstructor(const G4String& name, GeoConstructor* parent);
  ~CsIConstructor() override = default;

  // The envelope "csi_envelope" holding the crystals "csi_crystal" (copy number
  // ring * crystals per ring + crystal, crystal 0 at azimuth 0, increasing anticlockwise).
  G4LogicalVolume* GetPiece() override;

  // Lengths in mm: the distance of the crystals' inner faces from the beam axis, their radial
  // depth and their length along z (the length of one ring).
  void SetInnerRadius(G4double radius) { fInnerRadius = radius; }
  void SetCrystalLength(G4double length) { fCrystalLength = length; }
  void SetRingLength(G4double length) { fRingLength = length; }
  void SetCrystalsPerRing(G4int count) { fCrystalsPerRing = count; }
  void SetRings(G4int rings) { fRings = rings; }

  G4double GetInnerRadius() const { return fInnerRadius; }
  G4double GetCrystalLength() const { return fCrystalLength; }
  G4double GetRingLength() const { return fRingLength; }
  G4int GetCrystalsPerRing() const { return fCrystalsPerRing; }
  G4int GetRings() const { return fRings; }
  // Outer radius of the envelope: it must clear the crystals' outer corners.
  G4double GetOuterRadius() const;

 private:
  void Init();

  G4double fInnerRadius = 0.;
  G4double fCrystalLength = 0.;
  G4double fRingLength = 0.;
  G4int fCrystalsPerRing = 0;
  G4int fRings = 0;
};

#endif
