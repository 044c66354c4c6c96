// ScintConstructor: one plastic scintillator counter, a box or a full cylinder read out by the
// scintillator detector "scintSD". The world writes the dimensions and position of every counter
// it places just before building it; the material and the detector stay the counter's own.

#ifndef ScintConstructor_hh
#define ScintConstructor_hh

#include "G4ThreeVector.hh"
#include "GeoConstructor.hh"

class ScintConstructor : public GeoConstructor {
 public:
  static constexpr G4int kBox = 0;
  static constexpr G4int kTubs = 1;

  ScintConstructor(const G4String& name, GeoConstructor* parent);
  ~ScintConstructor() override = default;

  // A box, or a full cylinder for shape kTubs, named after the counter.
  G4LogicalVolume* GetPiece() override;

  // Replaces the standard command set by ScintMessenger, which adds shape, material, dimension
  // and position commands to the counter's directory.
  void UseExtendedCommands();

  // Any shape other than kTubs builds a box.
  void SetShape(G4int shape) { fShape = shape; }
  // Full sizes in mm: width along x and height along y of a box, length along z.
  void SetWidth(G4double width) { fWidth = width; }
  void SetHeight(G4double height) { fHeight = height; }
  void SetLength(G4double length) { fLength = length; }
  void SetInnerRadius(G4double radius) { fInnerRadius = radius; }
  void SetOuterRadius(G4double radius) { fOuterRadius = radius; }
  // Where the parent places the counter; the counter itself does not use it.
  void SetPosition(const G4ThreeVector& position) { fPosition = position; }
  void SetMaterial(const G4String& material) { fMaterial = material; }

  G4int GetShape() const { return fShape; }
  G4double GetWidth() const { return fWidth; }
  G4double GetHeight() const { return fHeight; }
  G4double GetLength() const { return fLength; }
  G4double GetInnerRadius() const { return fInnerRadius; }
  G4double GetOuterRadius() const { return fOuterRadius; }
  const G4ThreeVector& GetPosition() const { return fPosition; }
  const G4String& GetMaterial() const { return fMaterial; }

 private:
  void Init();

  G4int fShape = kBox;
  G4double fWidth = 0.;
  G4double fHeight = 0.;
  G4double fLength = 0.;
  G4double fInnerRadius = 0.;
  G4double fOuterRadius = 0.;
  G4ThreeVector fPosition;
  G4String fMaterial;
};

#endif
