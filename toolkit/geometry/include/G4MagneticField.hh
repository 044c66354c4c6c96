// G4MagneticField: base of purely magnetic fields. GetFieldValue fills the three components of
// B (internal units: tesla = 0.001 in MeV, ns, mm, eplus); a magnetic field never changes the
// energy of a particle.
#ifndef G4MagneticField_hh
#define G4MagneticField_hh

#include "G4Field.hh"

class G4MagneticField : public G4Field {
 public:
  G4MagneticField() : G4Field(false) {}
  G4MagneticField(const G4MagneticField&) = default;
  G4MagneticField& operator=(const G4MagneticField&) = default;
  ~G4MagneticField() override = default;

  G4bool DoesFieldChangeEnergy() const override { return false; }
  void GetFieldValue(const G4double Point[4], G4double* Bfield) const override = 0;
};

#endif
