/*
 * Holds an axis-aligned bounding box given by its six limits. It reports the box centre and the
 * radius of the sphere through its corners, and compares and prints the limits.
 */
#include "G4VisExtent.hh"

#include <ostream>

G4VisExtent::G4VisExtent(G4double xmin, G4double xmax, G4double ymin, G4double ymax, G4double zmin,
                         G4double zmax)
    : fXmin(xmin), fXmax(xmax), fYmin(ymin), fYmax(ymax), fZmin(zmin), fZmax(zmax) {}

G4Point3D G4VisExtent::GetExtentCenter() const {
  return G4Point3D((fXmin + fXmax) / 2, (fYmin + fYmax) / 2, (fZmin + fZmax) / 2);
}

G4double G4VisExtent::GetExtentRadius() const {
  // The radius is half the box diagonal: limits 0..6, 0..8 and 0..0 give a diagonal of
  // sqrt(36+64)=10 and a radius of 5.
  return std::sqrt(sqr(fXmax - fXmin) + sqr(fYmax - fYmin) + sqr(fZmax - fZmin)) / 2;
}

G4bool G4VisExtent::operator==(const G4VisExtent& e) const {
  return fXmin == e.fXmin && fXmax == e.fXmax && fYmin == e.fYmin && fYmax == e.fYmax &&
         fZmin == e.fZmin && fZmax == e.fZmax;
}

std::ostream& operator<<(std::ostream& os, const G4VisExtent& e) {
  return os << "G4VisExtent (bounding box):\n  X limits: " << e.fXmin << ' ' << e.fXmax
            << "\n  Y limits: " << e.fYmin << ' ' << e.fYmax << "\n  Z limits: " << e.fZmin << ' '
            << e.fZmax;
}
