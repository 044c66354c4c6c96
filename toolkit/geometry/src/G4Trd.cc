/*
 * Models a trapezoid along z. At z = -dz the cross-section is 2 dx1 by 2 dy1, at z = +dz it is 2
 * dx2 by 2 dy2, and the sides between are flat. Whenever dimensions are set they are validated and
 * turned into six bounding planes. Point and ray queries are answered by the convex helpers from
 * those planes, using half the Cartesian tolerance. Volume, area and random surface points come
 * directly from the dimensions.
 */
#include "G4Trd.hh"

#include <ostream>

#include "Randomize.hh"

G4Trd::G4Trd(const G4String& pName, G4double pdx1, G4double pdx2, G4double pdy1, G4double pdy2,
             G4double pdz)
    : G4VSolid(pName), fHalfTolerance(0.5 * kCarTolerance) {
  SetAllParameters(pdx1, pdx2, pdy1, pdy2, pdz);
}

// Every change of dimensions has to go through here so that fPlanes matches the stored values.
void G4Trd::SetAllParameters(G4double pdx1, G4double pdx2, G4double pdy1, G4double pdy2,
                             G4double pdz) {
  fDx1 = pdx1;
  fDx2 = pdx2;
  fDy1 = pdy1;
  fDy2 = pdy2;
  fDz = pdz;
  CheckAndSetPlanes();
}

// Rejects dz below the tolerance, any negative half width, and a shape whose x or y width is below
// tolerance at both ends; one end alone may shrink to a line. For example, dx1 = 0 with dx2 = 10
// is accepted as a wedge.
void G4Trd::CheckAndSetPlanes() {
  const G4double tol = kCarTolerance;
  if (fDz < tol || fDx1 < 0 || fDx2 < 0 || fDy1 < 0 || fDy2 < 0 || (fDx1 < tol && fDx2 < tol) ||
      (fDy1 < tol && fDy2 < tol)) {
    G4ExceptionDescription ed;
    ed << "Invalid dimensions for solid " << GetName() << ": dx1 = " << fDx1 << ", dx2 = " << fDx2
       << ", dy1 = " << fDy1 << ", dy2 = " << fDy2 << ", dz = " << fDz << " mm.";
    G4Exception("G4Trd::CheckParameters()", "GeomSolids0002", FatalException, ed);
  }
  // Side plane x = x0 + kx z has the outward normal (1, 0, -kx)/norm and lies x0/norm from
  // the origin; likewise for y.
  const G4double kx = (fDx2 - fDx1) / (2 * fDz), x0 = (fDx1 + fDx2) / 2;
  const G4double ky = (fDy2 - fDy1) / (2 * fDz), y0 = (fDy1 + fDy2) / 2;
  const G4double nx = std::sqrt(1 + kx * kx), ny = std::sqrt(1 + ky * ky);
  // For example, dx1 = 10, dx2 = 20 and dz = 50 give kx = 0.1 and x0 = 15. The +x plane then sits
  // at x = 10 for z = -50 and at x = 20 for z = 50, as required.
  fPlanes = {{{G4ThreeVector(-1, 0, -kx) / nx, x0 / nx},
              {G4ThreeVector(1, 0, -kx) / nx, x0 / nx},
              {G4ThreeVector(0, -1, -ky) / ny, y0 / ny},
              {G4ThreeVector(0, 1, -ky) / ny, y0 / ny},
              {G4ThreeVector(0, 0, -1), fDz},
              {G4ThreeVector(0, 0, 1), fDz}}};
}

EInside G4Trd::Inside(const G4ThreeVector& p) const {
  return detail::convex::Inside(fPlanes, p, fHalfTolerance);
}

G4ThreeVector G4Trd::SurfaceNormal(const G4ThreeVector& p) const {
  return detail::convex::SurfaceNormal(fPlanes, p, fHalfTolerance);
}

G4double G4Trd::DistanceToIn(const G4ThreeVector& p, const G4ThreeVector& v) const {
  return detail::convex::Intervals(fPlanes, p, v, fHalfTolerance).EntryDistance(fHalfTolerance);
}

G4double G4Trd::DistanceToIn(const G4ThreeVector& p) const {
  return detail::convex::SafetyToIn(fPlanes, p);
}

G4double G4Trd::DistanceToOut(const G4ThreeVector& p, const G4ThreeVector& v, const G4bool calcNorm,
                              G4bool* validNorm, G4ThreeVector* n) const {
  return detail::convex::DistanceToOut(fPlanes, p, v, fHalfTolerance, calcNorm, validNorm, n);
}

G4double G4Trd::DistanceToOut(const G4ThreeVector& p) const {
  return detail::convex::SafetyToOut(fPlanes, p);
}

// Each half width takes the larger of its two values, so the box encloses both end faces.
void G4Trd::BoundingLimits(G4ThreeVector& pMin, G4ThreeVector& pMax) const {
  const G4double dx = std::max(fDx1, fDx2), dy = std::max(fDy1, fDy2);
  pMin.set(-dx, -dy, -fDz);
  pMax.set(dx, dy, fDz);
}

// For example, dx1 = dy1 = 0, dx2 = dy2 = 1 and dz = 1 give 2 × (1 + 1/3) = 8/3. That is a pyramid
// with a 2 by 2 base and height 2.
G4double G4Trd::GetCubicVolume() {
  // Integral over z of the rectangle (2 dx(z)) (2 dy(z)), both linear in z.
  return 2 * fDz * ((fDx1 + fDx2) * (fDy1 + fDy2) + (fDx2 - fDx1) * (fDy2 - fDy1) / 3);
}

// The two end faces have areas 4 dx dy. Each x-facing side is a trapezoid with parallel sides 2
// dy1 and 2 dy2 and slant height slantX; the y-facing sides are similar. For a cube of half length
// 1 this gives 8 + 8 + 8 = 24.
G4double G4Trd::GetSurfaceArea() {
  const G4double slantX = std::sqrt(sqr(fDx2 - fDx1) + sqr(2 * fDz));
  const G4double slantY = std::sqrt(sqr(fDy2 - fDy1) + sqr(2 * fDz));
  return 4 * (fDx1 * fDy1 + fDx2 * fDy2) + 2 * (fDy1 + fDy2) * slantX + 2 * (fDx1 + fDx2) * slantY;
}

// Picks a face with probability proportional to its area, then a point on that face; side chooses
// the - or + member of a side pair.
G4ThreeVector G4Trd::GetPointOnSurface() const {
  const G4double slantX = std::sqrt(sqr(fDx2 - fDx1) + sqr(2 * fDz));
  const G4double slantY = std::sqrt(sqr(fDy2 - fDy1) + sqr(2 * fDz));
  const G4double areas[] = {4 * fDx1 * fDy1, 4 * fDx2 * fDy2, 2 * (fDy1 + fDy2) * slantX,
                            2 * (fDx1 + fDx2) * slantY};
  G4double select = (areas[0] + areas[1] + areas[2] + areas[3]) * G4UniformRand();
  const G4double side = (G4UniformRand() < 0.5) ? -1. : 1.;
  if (select < areas[0]) {
    return G4ThreeVector(fDx1 * (2 * G4UniformRand() - 1), fDy1 * (2 * G4UniformRand() - 1), -fDz);
  }
  select -= areas[0];
  if (select < areas[1]) {
    return G4ThreeVector(fDx2 * (2 * G4UniformRand() - 1), fDy2 * (2 * G4UniformRand() - 1), fDz);
  }
  select -= areas[1];
  // If what remains of select is below areas[2] the point goes on an x-facing side, otherwise on a
  // y-facing one.
  const bool xFace = select < areas[2];
  // On a side face the width varies linearly with z: sample z with density proportional to it.
  const G4double w1 = xFace ? fDy1 : fDx1, w2 = xFace ? fDy2 : fDx2;
  G4double u;
  // Rejection sampling: u is kept with probability width(u)/max(w1, w2). For example, with w1 = 0
  // and w2 = 10, values of u near -1 are almost always rejected.
  do {
    u = 2 * G4UniformRand() - 1;
  } while (G4UniformRand() * std::max(w1, w2) > w1 + (w2 - w1) * (u + 1) / 2);
  const G4double z = u * fDz;
  const G4double dx = fDx1 + (fDx2 - fDx1) * (u + 1) / 2;
  const G4double dy = fDy1 + (fDy2 - fDy1) * (u + 1) / 2;
  const G4double across = 2 * G4UniformRand() - 1;
  if (xFace) return G4ThreeVector(side * dx, across * dy, z);
  return G4ThreeVector(across * dx, side * dy, z);
}

G4VSolid* G4Trd::Clone() const {
  return new G4Trd(GetName(), fDx1, fDx2, fDy1, fDy2, fDz);
}

std::ostream& G4Trd::StreamInfo(std::ostream& os) const {
  return os << "-----------------------------------------------------------\n"
            << "    *** Dump for solid - " << GetName() << " ***\n"
            << "    ===================================================\n"
            << " Solid type: G4Trd\n Parameters: \n    half length X, surface -dZ: " << fDx1
            << " mm \n    half length X, surface +dZ: " << fDx2
            << " mm \n    half length Y, surface -dZ: " << fDy1
            << " mm \n    half length Y, surface +dZ: " << fDy2
            << " mm \n    half length Z             : " << fDz
            << " mm \n-----------------------------------------------------------\n";
}
