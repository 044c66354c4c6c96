/*
 * Builds a barrel of CsI crystals around the beam axis: fRings rings along the beam, each of
 * fCrystalsPerRing trapezoidal crystals filling equal azimuthal sectors. All crystals are copies
 * of one sensitive logical volume placed inside an invisible air tube. Init sets defaults that the
 * messenger may change. GetPiece checks the values and builds from them, and GetOuterRadius gives
 * the radius the tube must reach.
 */
#include "CsIConstructor.hh"

#include <cmath>

#include "CsIMessenger.hh"
#include "G4Colour.hh"
#include "G4Exception.hh"
#include "G4LogicalVolume.hh"
#include "G4PVPlacement.hh"
#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"
#include "G4Transform3D.hh"
#include "G4Trd.hh"
#include "G4Tubs.hh"
#include "G4VisAttributes.hh"
#include "SensitiveDetectorFactory.hh"

namespace {

// Wrapping between neighbouring crystals, and clearance between crystals and envelope (mm).
const G4double kWrapping = 0.1 * mm;
const G4double kClearance = 0.5 * mm;

}  // namespace

CsIConstructor::CsIConstructor(const G4String& name, GeoConstructor* parent)
    : GeoConstructor(name, parent) {
  Init();
}

void CsIConstructor::Init() {
  fMessenger = new CsIMessenger(this);
  SetVisible(false);
  SetSensitiveDetector(SensitiveDetectorFactory("segment").MakeSD("crystalSD"));
  fInnerRadius = 272. * mm;
  fCrystalLength = 200. * mm;
  fRingLength = 120. * mm;
  fCrystalsPerRing = 24;
  fRings = 2;
}

G4double CsIConstructor::GetOuterRadius() const {
  // The corners of the outer face lie at (inner + length)/cos(pi/N), beyond the flat face's
  // centre. With the defaults this is 472/cos(7.5°) + 0.5 ≈ 476.57 mm.
  return (fInnerRadius + fCrystalLength) / std::cos(pi / fCrystalsPerRing) + kClearance;
}

G4LogicalVolume* CsIConstructor::GetPiece() {
  // Written as a negation so that NaN lengths also fail. The inner radius must exceed the
  // clearance to keep the envelope's inner radius positive, and the ring length must exceed the
  // wrapping to keep the crystal's y half-length positive. At least three crystals keep tan(pi/N)
  // finite.
  if (!(fInnerRadius > kClearance && fCrystalLength > 0. && fRingLength > kWrapping) ||
      fCrystalsPerRing < 3 || fRings < 1) {
    G4ExceptionDescription description;
    description << "No CsI ring of " << fRings << " rings of " << fCrystalsPerRing
                << " crystals, inner radius " << fInnerRadius / mm << " mm, crystal length "
                << fCrystalLength / mm << " mm, ring length " << fRingLength / mm << " mm.";
    G4Exception("CsIConstructor::GetPiece()", "CsI001", FatalErrorInArgument, description);
    return nullptr;
  }
  const G4double halfLength = fRings * fRingLength / 2.;
  auto* envelopeSolid = new G4Tubs("csi_envelope", fInnerRadius - kClearance, GetOuterRadius(),
                                   halfLength, 0., twopi);
  auto* envelope = new G4LogicalVolume(envelopeSolid, FindMaterial("G4_AIR"), "csi_envelope");
  envelope->SetVisAttributes(G4VisAttributes::GetInvisible());

  // A trapezoid in the transverse plane: its flat faces at the inner and outer radius, its sides
  // along the edges of its azimuthal sector, less half the wrapping on each side.
  const G4double halfAngle = pi / fCrystalsPerRing;
  const G4double outerRadius = fInnerRadius + fCrystalLength;
  // With the defaults, the half-widths are 272·tan 7.5° − 0.05 ≈ 35.76 mm at the inner face and
  // 472·tan 7.5° − 0.05 ≈ 62.09 mm at the outer. The half-height is 59.95 mm and the half-length
  // 100 mm.
  auto* crystalSolid =
      new G4Trd("csi_crystal", fInnerRadius * std::tan(halfAngle) - kWrapping / 2.,
                outerRadius * std::tan(halfAngle) - kWrapping / 2., (fRingLength - kWrapping) / 2.,
                (fRingLength - kWrapping) / 2., fCrystalLength / 2.);
  auto* crystal =
      new G4LogicalVolume(crystalSolid, FindMaterial("G4_CESIUM_IODIDE"), "csi_crystal");
  crystal->SetSensitiveDetector(GetSensitiveDetector());
  if (IsVisible()) {
    crystal->SetVisAttributes(MakeWireframeAttributes(G4Colour(0.2, 0.8, 0.8, 1.)));
  } else {
    crystal->SetVisAttributes(G4VisAttributes::GetInvisible());
  }

  // The trapezoid's z axis points outwards, its x axis along the azimuth, its y axis along the
  // beam.
  const G4double centreRadius = fInnerRadius + fCrystalLength / 2.;
  for (G4int ring = 0; ring < fRings; ++ring) {
    // Rings are centred on z = 0, so two rings of 120 mm sit at -60 and +60 mm.
    const G4double z = (ring - (fRings - 1) / 2.) * fRingLength;
    for (G4int k = 0; k < fCrystalsPerRing; ++k) {
      const G4double phi = 2. * halfAngle * k;
      const G4ThreeVector outwards(std::cos(phi), std::sin(phi), 0.);
      const G4ThreeVector along(-std::sin(phi), std::cos(phi), 0.);
      G4RotationMatrix orientation;
      orientation.rotateAxes(along, G4ThreeVector(0., 0., 1.), outwards);
      const G4ThreeVector centre = centreRadius * outwards + G4ThreeVector(0., 0., z);
      // Copy numbers run ring by ring, so crystal k of ring r is r·N + k, giving 0 to 47 with the
      // defaults.
      new G4PVPlacement(G4Transform3D(orientation, centre), crystal, "csi_crystal", envelope, false,
                        ring * fCrystalsPerRing + k, false);
    }
  }
  return envelope;
}
