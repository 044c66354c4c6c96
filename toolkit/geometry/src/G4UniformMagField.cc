/*
 * Holds a constant magnetic field vector, built from a magnitude and polar and azimuthal angles,
 * and returns it for any position and time.
 */
#include "G4UniformMagField.hh"

#include "G4Exception.hh"
#include "G4PhysicalConstants.hh"

G4UniformMagField::G4UniformMagField(G4double vField, G4double vTheta, G4double vPhi) {
  // Phi is not checked, since every value gives a valid direction.
  if (vField < 0. || vTheta < 0. || vTheta > pi) {
    G4ExceptionDescription message;
    message << "Invalid parameters: field " << vField << ", theta " << vTheta
            << " (the field must not be negative and theta must lie in [0, pi]).";
    G4Exception("G4UniformMagField::G4UniformMagField()", "GeomField0002", FatalException, message);
  }
  fFieldComponents.setRThetaPhi(vField, vTheta, vPhi);
}

void G4UniformMagField::GetFieldValue(const G4double[4], G4double* B) const {
  B[0] = fFieldComponents.x();
  B[1] = fFieldComponents.y();
  B[2] = fFieldComponents.z();
}
