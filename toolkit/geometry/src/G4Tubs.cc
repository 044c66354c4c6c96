/*
 * Models a cylindrical tube, solid or hollow and optionally cut to a phi segment. Its dimensions
 * are checked and normalised once, at construction, into a shape record. Point classification,
 * normals and safety distances are forwarded to free functions that take that record and the half
 * tolerance. Ray distances build the ray's parameter intervals inside the solid and read the entry
 * or exit from them. Volume, area, bounding box and surface sampling are computed here in closed
 * form from the same record.
 */
#include "G4Tubs.hh"

#include <ostream>

#include "G4GeometryTolerance.hh"
#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"
#include "Randomize.hh"

G4Tubs::G4Tubs(const G4String& pName, G4double pRMin, G4double pRMax, G4double pDz, G4double pSPhi,
               G4double pDPhi)
    : G4VSolid(pName),
      fShape(CheckedShape(pName, pRMin, pRMax, pDz, pSPhi, pDPhi)),
      fHalfTolerance(0.5 * kCarTolerance) {}

// The checks run before any normalisation, so a failure reports the raw values. A delta phi within
// half an angular tolerance of a full turn becomes the full tube, starting at 0. Otherwise the
// start is reduced. For example, sphi = -pi/2 with dphi = pi gives fmod -pi/2, then 3pi/2 after
// adding 2pi; since 3pi/2 + pi > 2pi it becomes -pi/2 again, so the segment spans [-pi/2, pi/2].
detail::TubsShape G4Tubs::CheckedShape(const G4String& name, G4double rmin, G4double rmax,
                                       G4double dz, G4double sphi, G4double dphi) {
  const G4double tol = G4GeometryTolerance::GetInstance()->GetSurfaceTolerance();
  // The check rejects a half length below the surface tolerance, a negative inner radius, a wall
  // thinner than the tolerance, or a non-positive opening. rmin = 0 passes and gives a cylinder
  // with no hole.
  if (dz < tol || rmin < 0 || rmax - rmin < tol || dphi <= 0) {
    G4ExceptionDescription ed;
    ed << "Invalid dimensions for solid " << name << ": rmin = " << rmin << ", rmax = " << rmax
       << ", dz = " << dz << " mm, delta phi = " << dphi << " rad.";
    G4Exception("G4Tubs::G4Tubs()", "GeomSolids0002", FatalException, ed);
  }
  const G4double angTol = G4GeometryTolerance::GetInstance()->GetAngularTolerance();
  if (dphi >= twopi - 0.5 * angTol) return detail::TubsShape(rmin, rmax, dz, 0, twopi);
  // Start angle brought into [0, 2 pi), then shifted so that the segment ends below 2 pi.
  sphi = std::fmod(sphi, twopi);
  if (sphi < 0) sphi += twopi;
  if (sphi + dphi > twopi) sphi -= twopi;
  return detail::TubsShape(rmin, rmax, dz, sphi, dphi);
}

EInside G4Tubs::Inside(const G4ThreeVector& p) const {
  return detail::tubs::Inside(fShape, p, fHalfTolerance);
}

G4ThreeVector G4Tubs::SurfaceNormal(const G4ThreeVector& p) const {
  return detail::tubs::SurfaceNormal(fShape, p, fHalfTolerance);
}

G4double G4Tubs::DistanceToIn(const G4ThreeVector& p, const G4ThreeVector& v) const {
  // A positive tolerance is passed to Intervals, while exit uses a negative one. When no piece of
  // the ray qualifies as entered, the result is kInfinity.
  return detail::tubs::Intervals(fShape, p, v, fHalfTolerance).EntryDistance(fHalfTolerance);
}

G4double G4Tubs::DistanceToIn(const G4ThreeVector& p) const {
  return detail::tubs::SafetyToIn(fShape, p);
}

G4double G4Tubs::DistanceToOut(const G4ThreeVector& p, const G4ThreeVector& v,
                               const G4bool calcNorm, G4bool* validNorm, G4ThreeVector* n) const {
  // The surface stays -1 unless the exit reports a bounding surface. In that case the normal falls
  // back to SurfaceNormal evaluated at the exit point.
  int surface = -1;
  const G4double dist =
      detail::tubs::Intervals(fShape, p, v, -fHalfTolerance).ExitDistance(fHalfTolerance, &surface);
  if (calcNorm) {
    const G4ThreeVector exitPoint = p + dist * v;
    if (n != nullptr) {
      *n = (surface >= 0) ? detail::tubs::NormalOfSurface(fShape, surface, exitPoint)
                          : SurfaceNormal(exitPoint);
    }
    // The solid lies behind the exit plane except at the inner cylinder and, for segments
    // wider than pi, at the phi planes.
    if (validNorm != nullptr) {
      *validNorm = surface != 3 && !((surface == 4 || surface == 5) && fShape.dphi > pi);
    }
  }
  return dist;
}

G4double G4Tubs::DistanceToOut(const G4ThreeVector& p) const {
  return detail::tubs::SafetyToOut(fShape, p);
}

void G4Tubs::BoundingLimits(G4ThreeVector& pMin, G4ThreeVector& pMax) const {
  const G4double rmax = fShape.rmax;
  if (fShape.fullPhi) {
    pMin.set(-rmax, -rmax, -fShape.dz);
    pMax.set(rmax, rmax, fShape.dz);
    return;
  }
  // Extremes of the annular sector: its four corners and the outer arc's crossings of the axes.
  G4double xmin = kInfinity, xmax = -kInfinity, ymin = kInfinity, ymax = -kInfinity;
  auto include = [&](G4double x, G4double y) {
    xmin = std::min(xmin, x);
    xmax = std::max(xmax, x);
    ymin = std::min(ymin, y);
    ymax = std::max(ymax, y);
  };
  // These are the corner points at both radii along the two edge directions. With rmin = 0 the
  // inner corners collapse to the origin.
  for (const G4ThreeVector& dir : {fShape.startDir, fShape.endDir}) {
    include(rmax * dir.x(), rmax * dir.y());
    include(fShape.rmin * dir.x(), fShape.rmin * dir.y());
  }
  // Each axis direction k*pi/2 that lies within the segment adds an outer-arc extreme. Adding
  // 2*twopi keeps the fmod argument positive, because sphi can be negative. For example, with sphi
  // = -pi/2 and dphi = pi, angles 0, pi/2 and 3pi/2 give pi/2, pi and 0 (all <= pi, included),
  // while pi gives 3pi/2 and is left out.
  for (G4int k = 0; k < 4; ++k) {
    const G4double angle = k * halfpi;
    if (std::fmod(angle - fShape.sphi + 2 * twopi, twopi) <= fShape.dphi) {
      include(rmax * std::cos(angle), rmax * std::sin(angle));
    }
  }
  pMin.set(xmin, ymin, -fShape.dz);
  pMax.set(xmax, ymax, fShape.dz);
}

G4double G4Tubs::GetCubicVolume() {
  // This equals dphi/2 * (rmax^2 - rmin^2) * 2dz. For example, a full tube with rmax 1, rmin 0 and
  // dz 1 gives 2pi, which is pi r^2 times a length of 2.
  return fShape.dphi * fShape.dz * (sqr(fShape.rmax) - sqr(fShape.rmin));
}

G4double G4Tubs::GetSurfaceArea() {
  const G4double rmin = fShape.rmin, rmax = fShape.rmax, dz = fShape.dz;
  // The term dphi*(rmin+rmax)*2dz covers both curved faces, and dphi*(rmin+rmax)*(rmax-rmin) =
  // dphi*(rmax^2-rmin^2) covers both end faces. Each of the two phi cuts adds a rectangle of
  // 2dz*(rmax-rmin).
  G4double area = fShape.dphi * (rmin + rmax) * (2 * dz + rmax - rmin);
  if (!fShape.fullPhi) area += 4 * dz * (rmax - rmin);
  return area;
}

G4ThreeVector G4Tubs::GetPointOnSurface() const {
  const G4double rmin = fShape.rmin, rmax = fShape.rmax, dz = fShape.dz, dphi = fShape.dphi;
  const G4double areaZ = dphi * (sqr(rmax) - sqr(rmin));  // both end faces
  const G4double areaOuter = 2 * dz * dphi * rmax;
  const G4double areaInner = 2 * dz * dphi * rmin;
  const G4double areaPhi = fShape.fullPhi ? 0. : 4 * dz * (rmax - rmin);
  // A face is picked with probability proportional to its area. select is reduced by each skipped
  // area, so it then indexes into the next face.
  G4double select = (areaZ + areaOuter + areaInner + areaPhi) * G4UniformRand();
  const G4double phi = fShape.sphi + dphi * G4UniformRand();
  const G4double z = dz * (2 * G4UniformRand() - 1);
  auto at = [](G4double r, G4double angle, G4double zz) {
    return G4ThreeVector(r * std::cos(angle), r * std::sin(angle), zz);
  };
  if (select < areaZ) {
    // Taking the radius as the square root of a uniform value in r^2 keeps the points uniform over
    // the annulus instead of crowding them near rmin.
    const G4double r = std::sqrt(sqr(rmin) + (sqr(rmax) - sqr(rmin)) * G4UniformRand());
    return at(r, phi, G4UniformRand() < 0.5 ? -dz : dz);
  }
  select -= areaZ;
  if (select < areaOuter) return at(rmax, phi, z);
  select -= areaOuter;
  if (select < areaInner) return at(rmin, phi, z);
  // The remaining share belongs to the two flat phi cuts, where a uniform radius and z give
  // uniform points.
  const G4double r = rmin + (rmax - rmin) * G4UniformRand();
  return at(r, G4UniformRand() < 0.5 ? fShape.sphi : fShape.sphi + dphi, z);
}

G4VSolid* G4Tubs::Clone() const {
  // The normalised sphi and dphi map to themselves when passed through CheckedShape again, so the
  // clone has the same shape.
  return new G4Tubs(GetName(), fShape.rmin, fShape.rmax, fShape.dz, fShape.sphi, fShape.dphi);
}

std::ostream& G4Tubs::StreamInfo(std::ostream& os) const {
  return os << "-----------------------------------------------------------\n"
            << "    *** Dump for solid - " << GetName() << " ***\n"
            << "    ===================================================\n"
            << " Solid type: G4Tubs\n Parameters: \n   inner radius : " << fShape.rmin
            << " mm \n   outer radius : " << fShape.rmax << " mm \n   half length Z: " << fShape.dz
            << " mm \n   starting phi : " << fShape.sphi / degree
            << " degrees \n   delta phi    : " << fShape.dphi / degree
            << " degrees \n-----------------------------------------------------------\n";
}
