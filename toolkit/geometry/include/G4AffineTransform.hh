// A rotation followed by a translation, as the navigator chains them between frames. Built
// from (rot, tlate) it maps p to rot^-1 p + tlate: with a placement's frame rotation and
// translation it takes daughter coordinates to mother coordinates, as in Geant4. Products
// apply left to right: (a * b).TransformPoint(p) == b.TransformPoint(a.TransformPoint(p)).

#ifndef G4AffineTransform_hh
#define G4AffineTransform_hh

#include "G4RotationMatrix.hh"
#include "G4ThreeVector.hh"
#include "G4Transform3D.hh"
#include "globals.hh"

class G4AffineTransform {
 public:
  G4AffineTransform() = default;
  explicit G4AffineTransform(const G4ThreeVector& tlate);
  explicit G4AffineTransform(const G4RotationMatrix& rot);
  G4AffineTransform(const G4RotationMatrix& rot, const G4ThreeVector& tlate);
  G4AffineTransform(const G4RotationMatrix* rot, const G4ThreeVector& tlate);

  G4AffineTransform operator*(const G4AffineTransform& tf) const;
  G4AffineTransform& operator*=(const G4AffineTransform& tf);
  // this = tf1 * tf2, and this = tf1 * tf2^-1.
  G4AffineTransform& Product(const G4AffineTransform& tf1, const G4AffineTransform& tf2);
  G4AffineTransform& InverseProduct(const G4AffineTransform& tf1, const G4AffineTransform& tf2);

  G4ThreeVector TransformPoint(const G4ThreeVector& vec) const;
  G4ThreeVector InverseTransformPoint(const G4ThreeVector& vec) const;
  G4ThreeVector TransformAxis(const G4ThreeVector& axis) const;
  G4ThreeVector InverseTransformAxis(const G4ThreeVector& axis) const;
  void ApplyPointTransform(G4ThreeVector& vec) const { vec = TransformPoint(vec); }
  void ApplyAxisTransform(G4ThreeVector& axis) const { axis = TransformAxis(axis); }

  G4AffineTransform Inverse() const;
  G4AffineTransform& Invert();

  G4AffineTransform& operator+=(const G4ThreeVector& tlate);
  G4AffineTransform& operator-=(const G4ThreeVector& tlate);
  G4bool operator==(const G4AffineTransform& tf) const;
  G4bool operator!=(const G4AffineTransform& tf) const { return !(*this == tf); }

  G4bool IsRotated() const;
  G4bool IsTranslated() const { return fT.x() != 0 || fT.y() != 0 || fT.z() != 0; }

  // The rot of the (rot, tlate) form: the inverse of the rotation applied to points.
  G4RotationMatrix NetRotation() const;
  G4RotationMatrix InverseNetRotation() const;
  G4ThreeVector NetTranslation() const { return fT; }
  G4ThreeVector InverseNetTranslation() const;
  void SetNetRotation(const G4RotationMatrix& rot);
  void SetNetTranslation(const G4ThreeVector& tlate) { fT = tlate; }

  // The same map as a CLHEP transformation, p -> R p + t.
  operator G4Transform3D() const;

 private:
  // Points map as M p + t; M is stored row by row.
  double m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  G4ThreeVector fT;
};

std::ostream& operator<<(std::ostream& os, const G4AffineTransform& transf);

#endif
