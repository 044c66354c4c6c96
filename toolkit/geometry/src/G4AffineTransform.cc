/*
 * A rigid transformation stored as a row-major 3x3 matrix m and a translation fT, mapping a point
 * x to m x + fT. The matrix holds the transpose (the inverse) of the rotation it is built from.
 * Composition, inversion and the axis and point maps all work on these twelve numbers. NetRotation
 * and the G4Transform3D conversion therefore transpose back.
 */
#include "G4AffineTransform.hh"

#include <ostream>

G4AffineTransform::G4AffineTransform(const G4ThreeVector& tlate) : fT(tlate) {}

G4AffineTransform::G4AffineTransform(const G4RotationMatrix& rot) {
  SetNetRotation(rot);
}

G4AffineTransform::G4AffineTransform(const G4RotationMatrix& rot, const G4ThreeVector& tlate)
    : fT(tlate) {
  SetNetRotation(rot);
}

G4AffineTransform::G4AffineTransform(const G4RotationMatrix* rot, const G4ThreeVector& tlate)
    : fT(tlate) {
  if (rot != nullptr) SetNetRotation(*rot);
}

void G4AffineTransform::SetNetRotation(const G4RotationMatrix& rot) {
  // M = rot^-1 = rot^T.
  m[0] = rot.xx(), m[1] = rot.yx(), m[2] = rot.zx();
  m[3] = rot.xy(), m[4] = rot.yy(), m[5] = rot.zy();
  m[6] = rot.xz(), m[7] = rot.yz(), m[8] = rot.zz();
}

G4RotationMatrix G4AffineTransform::NetRotation() const {
  // rot = M^T, built from its columns (the rows of M).
  return G4RotationMatrix(G4ThreeVector(m[0], m[1], m[2]), G4ThreeVector(m[3], m[4], m[5]),
                          G4ThreeVector(m[6], m[7], m[8]));
}

G4RotationMatrix G4AffineTransform::InverseNetRotation() const {
  return NetRotation().inverse();
}

// This is the translation of the inverse, -M^T fT, so InverseTransformPoint maps the origin to it.
G4ThreeVector G4AffineTransform::InverseNetTranslation() const {
  return Inverse().fT;
}

G4ThreeVector G4AffineTransform::TransformAxis(const G4ThreeVector& a) const {
  return G4ThreeVector(m[0] * a.x() + m[1] * a.y() + m[2] * a.z(),
                       m[3] * a.x() + m[4] * a.y() + m[5] * a.z(),
                       m[6] * a.x() + m[7] * a.y() + m[8] * a.z());
}

// Applies M^T, which undoes TransformAxis because a rotation matrix is orthonormal.
G4ThreeVector G4AffineTransform::InverseTransformAxis(const G4ThreeVector& a) const {
  return G4ThreeVector(m[0] * a.x() + m[3] * a.y() + m[6] * a.z(),
                       m[1] * a.x() + m[4] * a.y() + m[7] * a.z(),
                       m[2] * a.x() + m[5] * a.y() + m[8] * a.z());
}

G4ThreeVector G4AffineTransform::TransformPoint(const G4ThreeVector& vec) const {
  return TransformAxis(vec) + fT;
}

G4ThreeVector G4AffineTransform::InverseTransformPoint(const G4ThreeVector& vec) const {
  // Subtracts the translation before rotating back, the reverse order of TransformPoint. For
  // example, with M = identity and fT = (1,0,0), the point (3,0,0) maps back to (2,0,0).
  return InverseTransformAxis(vec - fT);
}

G4AffineTransform G4AffineTransform::operator*(const G4AffineTransform& tf) const {
  // Apply this (M1, t1), then tf (M2, t2): M = M2 M1, t = M2 t1 + t2.
  G4AffineTransform r;
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t j = 0; j < 3; ++j) {
      // Entry (i,j) of M2 M1: row i of tf's matrix times column j of this one.
      r.m[3 * i + j] = tf.m[3 * i] * m[j] + tf.m[3 * i + 1] * m[3 + j] + tf.m[3 * i + 2] * m[6 + j];
    }
  }
  // A point goes x -> M1 x + t1 -> M2 (M1 x + t1) + t2, hence t = M2 t1 + t2.
  r.fT = tf.TransformPoint(fT);
  return r;
}

G4AffineTransform& G4AffineTransform::operator*=(const G4AffineTransform& tf) {
  return *this = *this * tf;
}

G4AffineTransform& G4AffineTransform::Product(const G4AffineTransform& tf1,
                                              const G4AffineTransform& tf2) {
  return *this = tf1 * tf2;
}

G4AffineTransform& G4AffineTransform::InverseProduct(const G4AffineTransform& tf1,
                                                     const G4AffineTransform& tf2) {
  // Applies tf1 first, then the inverse of tf2.
  return *this = tf1 * tf2.Inverse();
}

G4AffineTransform G4AffineTransform::Inverse() const {
  G4AffineTransform r;
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t j = 0; j < 3; ++j) r.m[3 * i + j] = m[3 * j + i];
  }
  // The inverse of x -> M x + t is x -> M^T x - M^T t; the transpose is the inverse only because M
  // is orthonormal.
  r.fT = -r.TransformAxis(fT);
  return r;
}

G4AffineTransform& G4AffineTransform::Invert() {
  return *this = Inverse();
}

G4AffineTransform& G4AffineTransform::operator+=(const G4ThreeVector& tlate) {
  fT += tlate;
  return *this;
}

G4AffineTransform& G4AffineTransform::operator-=(const G4ThreeVector& tlate) {
  fT -= tlate;
  return *this;
}

// Compares all nine entries and the translation exactly, with no tolerance, so rounding from
// composition can make equal transforms compare unequal.
G4bool G4AffineTransform::operator==(const G4AffineTransform& tf) const {
  for (int i = 0; i < 9; ++i) {
    if (m[i] != tf.m[i]) return false;
  }
  return fT == tf.fT;
}

// An exact test against the identity: a product that is the identity up to rounding counts as
// rotated.
G4bool G4AffineTransform::IsRotated() const {
  return !(m[0] == 1 && m[4] == 1 && m[8] == 1 && m[1] == 0 && m[2] == 0 && m[3] == 0 &&
           m[5] == 0 && m[6] == 0 && m[7] == 0);
}

G4AffineTransform::operator G4Transform3D() const {
  // NetRotation gives M^T, so its inverse is M itself, and the G4Transform3D maps points exactly
  // as TransformPoint does.
  return G4Transform3D(NetRotation().inverse(), fT);
}

std::ostream& operator<<(std::ostream& os, const G4AffineTransform& tf) {
  const G4RotationMatrix rot = tf.NetRotation();
  // Prints the net rotation (M^T) row by row, then the translation.
  return os << "G4AffineTransform: rotation (" << rot.xx() << ", " << rot.xy() << ", " << rot.xz()
            << "; " << rot.yx() << ", " << rot.yy() << ", " << rot.yz() << "; " << rot.zx() << ", "
            << rot.zy() << ", " << rot.zz() << "), translation " << tf.NetTranslation();
}
