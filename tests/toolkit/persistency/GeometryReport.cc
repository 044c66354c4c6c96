/*
 * Walks a volume tree depth-first from the world and prints one line per instance with its solid's
 * parameters and its rotation and translation in world coordinates, then a count of placement
 * entries. Frame composes placements, so each daughter stands in its parent's frame followed by
 * its own rotation and translation. Displaced solids are unwrapped into the frame before the
 * underlying solid is printed. Replicated daughters expand into one instance per copy, using
 * translations from ReplicaSlices. The stream's precision is raised to 15 digits for the report
 * and restored afterwards.
 */
#include "GeometryReport.hh"

#include <cmath>
#include <iomanip>
#include <set>

#include "G4BooleanSolid.hh"
#include "G4Box.hh"
#include "G4DisplacedSolid.hh"
#include "G4LogicalVolume.hh"
#include "G4RotationMatrix.hh"
#include "G4Trd.hh"
#include "G4Tubs.hh"
#include "G4VPhysicalVolume.hh"
#include "G4VSensitiveDetector.hh"
#include "detail/ReplicaSlices.hh"

namespace {

// Where a solid stands: local point x is at R x + t.
struct Frame {
  G4RotationMatrix R;
  G4ThreeVector t;
  // Composing gives R(r x + d) + t = (R r) x + (t + R d); for example, with R the identity, t =
  // (0,0,10) and d = (5,0,0), the new t is (5,0,10).
  Frame Then(const G4RotationMatrix& r, const G4ThreeVector& d) const { return {R * r, t + R * d}; }
};

// The toolkit's Monte Carlo volume of a Boolean solid uses one million points in its bounding
// box; its one-sigma error follows from the filled fraction.
double VolumeError(G4VSolid& solid) {
  G4ThreeVector lo, hi;
  solid.BoundingLimits(lo, hi);
  // With N = 1e6 samples the filled fraction f is binomial, so the error is box·sqrt(f(1−f)/N);
  // for a box of 8 and a volume of 4, f = 0.5 and the error is 8·5e-4 = 0.004.
  const double box = (hi.x() - lo.x()) * (hi.y() - lo.y()) * (hi.z() - lo.z());
  const double f = solid.GetCubicVolume() / box;
  return box * std::sqrt(f * (1 - f) / 1e6);
}

void PrintSolid(std::ostream& out, G4VSolid& solid) {
  if (const auto* box = dynamic_cast<const G4Box*>(&solid)) {
    out << "box " << box->GetXHalfLength() << " " << box->GetYHalfLength() << " "
        << box->GetZHalfLength();
  } else if (const auto* tubs = dynamic_cast<const G4Tubs*>(&solid)) {
    out << "tube " << tubs->GetInnerRadius() << " " << tubs->GetOuterRadius() << " "
        << tubs->GetZHalfLength() << " " << tubs->GetStartPhiAngle() << " "
        << tubs->GetDeltaPhiAngle();
  } else if (const auto* trd = dynamic_cast<const G4Trd*>(&solid)) {
    out << "trd " << trd->GetXHalfLength1() << " " << trd->GetXHalfLength2() << " "
        << trd->GetYHalfLength1() << " " << trd->GetYHalfLength2() << " " << trd->GetZHalfLength();
  } else if (dynamic_cast<const G4BooleanSolid*>(&solid) != nullptr) {
    out << "boolean " << solid.GetCubicVolume() << " " << VolumeError(solid);
  } else {
    out << "unknown " << solid.GetEntityType();
  }
}

class Reporter {
 public:
  explicit Reporter(std::ostream& out) : out_(out) {}

  void Instance(const G4LogicalVolume& lv, const Frame& frame, int depth) {
    G4VSolid* solid = lv.GetSolid();
    Frame shape = frame;
    // Displacements can nest, so each layer is folded into the frame until a solid that is not
    // displaced remains.
    while (const auto* displaced = dynamic_cast<const G4DisplacedSolid*>(solid)) {
      shape = shape.Then(displaced->GetObjectRotation(), displaced->GetObjectTranslation());
      solid = displaced->GetConstituentMovedSolid();
    }
    const G4VSensitiveDetector* detector = lv.GetSensitiveDetector();
    out_ << "instance " << depth << " " << lv.GetName() << " "
         << (detector != nullptr ? detector->GetName() : G4String("-")) << " ";
    PrintSolid(out_, *solid);
    const G4RotationMatrix& R = shape.R;
    for (double v : {R.xx(), R.xy(), R.xz(), R.yx(), R.yy(), R.yz(), R.zx(), R.zy(), R.zz()}) {
      out_ << " " << v;
    }
    out_ << " " << shape.t.x() << " " << shape.t.y() << " " << shape.t.z() << "\n";

    // Daughters are counted only the first time a logical volume is seen, and a replicated
    // daughter counts once, which matches one physvol or replicavol entry per written volume,
    // however often the volume is instanced.
    if (counted_.insert(&lv).second) placements_ += static_cast<int>(lv.GetNoDaughters());
    for (std::size_t i = 0; i < lv.GetNoDaughters(); ++i) {
      G4VPhysicalVolume* pv = lv.GetDaughter(i);
      if (!pv->IsReplicated()) {
        // Daughters are placed from frame, not shape, because a solid's displacement moves only
        // its shape, not the volume's coordinate system.
        Instance(*pv->GetLogicalVolume(),
                 frame.Then(pv->GetObjectRotationValue(), pv->GetObjectTranslation()), depth + 1);
        continue;
      }
      const detail::ReplicaSlices slices = detail::ReplicaSlices::Of(*pv);
      // Each replica copy gets the identity rotation and the translation ReplicaSlices gives for
      // that copy number.
      for (int copy = 0; copy < slices.count; ++copy) {
        Instance(*pv->GetLogicalVolume(), frame.Then(G4RotationMatrix(), slices.Translation(copy)),
                 depth + 1);
      }
    }
  }

  int Placements() const { return placements_; }

 private:
  std::ostream& out_;
  std::set<const G4LogicalVolume*> counted_;
  int placements_ = 0;
};

}  // namespace

void PrintGeometryReport(std::ostream& out, const G4VPhysicalVolume& world) {
  const auto precision = out.precision(15);
  Reporter reporter(out);
  reporter.Instance(*world.GetLogicalVolume(), Frame{}, 0);
  out << "placements " << reporter.Placements() << "\n";
  out.precision(precision);
}
