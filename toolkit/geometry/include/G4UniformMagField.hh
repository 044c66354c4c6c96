// G4UniformMagField: a magnetic field of the same vector everywhere, given as a vector or as a
// magnitude with polar and azimuthal angles (theta from +z, phi from +x).
#ifndef G4UniformMagField_hh
#define G4UniformMagField_hh

#include "G4MagneticField.hh"
#include "G4ThreeVector.hh"

class G4UniformMagField : public G4MagneticField {
 public:
  explicit G4UniformMagField(const G4ThreeVector& FieldVector) : fFieldComponents(FieldVector) {}
  // vField must not be negative and vTheta must lie in [0, pi] (fatal otherwise).
  G4UniformMagField(G4double vField, G4double vTheta, G4double vPhi);
  ~G4UniformMagField() override = default;
  G4UniformMagField(const G4UniformMagField&) = default;
  G4UniformMagField& operator=(const G4UniformMagField&) = default;

  void GetFieldValue(const G4double yTrack[4], G4double* B) const override;
  void SetFieldValue(const G4ThreeVector& newFieldValue) { fFieldComponents = newFieldValue; }
  G4ThreeVector GetConstantFieldValue() const { return fFieldComponents; }
  G4Field* Clone() const override { return new G4UniformMagField(*this); }

 private:
  G4ThreeVector fFieldComponents;
};

#endif
