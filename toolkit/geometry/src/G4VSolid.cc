/*
 * Base class for solids. A solid is registered with the solid store from construction to
 * destruction. The class supplies fallbacks built only on the virtual Inside, distance and
 * BoundingLimits methods: volume and area are estimated by random sampling of the bounding box.
 * Surface sampling and cloning fall back to a warning and an empty result.
 */
#include "G4VSolid.hh"

#include <ostream>

#include "G4GeometryTolerance.hh"
#include "G4SolidStore.hh"
#include "Randomize.hh"

G4VSolid::G4VSolid(const G4String& name)
    : kCarTolerance(G4GeometryTolerance::GetInstance()->GetSurfaceTolerance()), fshapeName(name) {
  G4SolidStore::GetInstance()->Register(this);
}

G4VSolid::~G4VSolid() {
  G4SolidStore::GetInstance()->DeRegister(this);
}

void G4VSolid::SetName(const G4String& name) {
  fshapeName = name;
}

G4VisExtent G4VSolid::GetExtent() const {
  G4ThreeVector pMin, pMax;
  BoundingLimits(pMin, pMax);
  return G4VisExtent(pMin.x(), pMax.x(), pMin.y(), pMax.y(), pMin.z(), pMax.z());
}

G4double G4VSolid::GetCubicVolume() {
  // This uses one million samples; the estimator ignores the second argument.
  return EstimateCubicVolume(1000000, 0.001);
}

G4double G4VSolid::GetSurfaceArea() {
  return EstimateSurfaceArea(1000000, 0.001);
}

G4ThreeVector G4VSolid::GetPointOnSurface() const {
  G4ExceptionDescription ed;
  ed << "Solid " << fshapeName << " of type " << GetEntityType()
     << " cannot give points on its surface.";
  G4Exception("G4VSolid::GetPointOnSurface()", "GeomMgt1001", JustWarning, ed);
  return G4ThreeVector();
}

G4VSolid* G4VSolid::Clone() const {
  G4ExceptionDescription ed;
  ed << "Solid " << fshapeName << " of type " << GetEntityType() << " cannot be cloned.";
  G4Exception("G4VSolid::Clone()", "GeomMgt1001", JustWarning, ed);
  return nullptr;
}

void G4VSolid::DumpInfo() const {
  StreamInfo(G4cout);
}

const G4VSolid* G4VSolid::GetConstituentSolid(G4int) const {
  return nullptr;
}
G4VSolid* G4VSolid::GetConstituentSolid(G4int) {
  return nullptr;
}
const G4DisplacedSolid* G4VSolid::GetDisplacedSolidPtr() const {
  return nullptr;
}
G4DisplacedSolid* G4VSolid::GetDisplacedSolidPtr() {
  return nullptr;
}

G4double G4VSolid::EstimateCubicVolume(G4int nStat, G4double) const {
  G4ThreeVector pMin, pMax;
  BoundingLimits(pMin, pMax);
  const G4ThreeVector size = pMax - pMin;
  G4int inside = 0;
  for (G4int i = 0; i < nStat; ++i) {
    const G4ThreeVector p(pMin.x() + size.x() * G4UniformRand(),
                          pMin.y() + size.y() * G4UniformRand(),
                          pMin.z() + size.z() * G4UniformRand());
    // Points on the surface count half.
    const EInside in = Inside(p);
    if (in == kInside) {
      inside += 2;
    } else if (in == kSurface) {
      inside += 1;
    }
  }
  // Hits are counted in halves. For example, 1000 samples with 400 inside and 20 on the surface
  // give 820/2000 of the box volume.
  return size.x() * size.y() * size.z() * inside / (2. * nStat);
}

G4double G4VSolid::EstimateSurfaceArea(G4int nStat, G4double ell) const {
  // Volume of the shell of half-thickness ell around the surface, divided by its thickness.
  G4ThreeVector pMin, pMax;
  BoundingLimits(pMin, pMax);
  // A non-positive ell is replaced by a thousandth of the box diagonal.
  if (ell <= 0) ell = 0.001 * (pMax - pMin).mag();
  // The box is grown by ell so that the part of the shell outside the surface is also sampled.
  pMin -= G4ThreeVector(ell, ell, ell);
  pMax += G4ThreeVector(ell, ell, ell);
  const G4ThreeVector size = pMax - pMin;
  G4int inShell = 0;
  for (G4int i = 0; i < nStat; ++i) {
    const G4ThreeVector p(pMin.x() + size.x() * G4UniformRand(),
                          pMin.y() + size.y() * G4UniformRand(),
                          pMin.z() + size.z() * G4UniformRand());
    const EInside in = Inside(p);
    const G4double d = (in == kInside) ? DistanceToOut(p) : DistanceToIn(p);
    if (in == kSurface || d < ell) ++inShell;
  }
  // Dividing the shell volume by its thickness 2*ell gives the area. For example, a box volume of
  // 1000 with 2000 of 1e6 samples in the shell and ell 0.001 gives 1000*2000/(0.002*1e6) = 1000.
  return size.x() * size.y() * size.z() * inShell / (2. * ell * nStat);
}

std::ostream& operator<<(std::ostream& os, const G4VSolid& e) {
  return e.StreamInfo(os);
}
