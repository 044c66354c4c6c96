/*
 * Builds one scintillator counter as a logical volume. Init sets the defaults (a 100 x 100 x 6.6
 * mm box of "Scintillator", hidden, with the shared "scintSD" detector), and the messenger's
 * setters may change them. GetPiece reads the stored values only when it builds the volume, so any
 * change must come before that call.
 */
#include "ScintConstructor.hh"

#include "G4Box.hh"
#include "G4Exception.hh"
#include "G4LogicalVolume.hh"
#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"
#include "G4Tubs.hh"
#include "G4VisAttributes.hh"
#include "GeoConstructorMessenger.hh"
#include "ScintMessenger.hh"
#include "SensitiveDetectorFactory.hh"

ScintConstructor::ScintConstructor(const G4String& name, GeoConstructor* parent)
    : GeoConstructor(name, parent) {
  Init();
}

void ScintConstructor::Init() {
  fMessenger = new GeoConstructorMessenger(this, nullptr);
  SetVisible(false);
  SetSensitiveDetector(SensitiveDetectorFactory("segment").MakeSD("scintSD"));
  fShape = kBox;
  fWidth = 100. * mm;
  fHeight = 100. * mm;
  fLength = 6.6 * mm;
  fInnerRadius = 0.;
  fOuterRadius = 171.45 * mm;
  fPosition = G4ThreeVector(150. * mm, -500. * mm, -1760. * mm);
  fMaterial = "Scintillator";
}

void ScintConstructor::UseExtendedCommands() {
  // The basic messenger is deleted first, so fMessenger holds only the extended one, whose
  // commands cover shape, size, material and position.
  delete fMessenger;
  fMessenger = new ScintMessenger(this);
}

G4LogicalVolume* ScintConstructor::GetPiece() {
  G4Material* material = FindMaterial(fMaterial);
  if (material == nullptr) {
    G4ExceptionDescription description;
    description << "The counter " << GetName() << " cannot be built: no material \"" << fMaterial
                << "\" in the material table.";
    G4Exception("ScintConstructor::GetPiece()", "Scint001", FatalErrorInArgument, description);
    // Reached only if the exception does not end the program.
    return nullptr;
  }
  G4VSolid* solid = nullptr;
  // Sizes are stored as full extents, and both solids take half-lengths: the default 6.6 mm length
  // becomes a 3.3 mm half-thickness.
  if (fShape == kTubs) {
    solid = new G4Tubs(GetName(), fInnerRadius, fOuterRadius, fLength / 2., 0., twopi);
  } else {
    solid = new G4Box(GetName(), fWidth / 2., fHeight / 2., fLength / 2.);
  }
  auto* volume = new G4LogicalVolume(solid, material, GetName());
  if (GetSensitiveDetector() != nullptr) {
    volume->SetSensitiveDetector(GetSensitiveDetector());
  }
  if (IsVisible()) {
    volume->SetVisAttributes(G4VisAttributes(G4Colour(0.2, 0.5, 0.2, 1.0)));
  } else {
    volume->SetVisAttributes(G4VisAttributes::GetInvisible());
  }
  return volume;
}
