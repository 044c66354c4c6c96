// Writes the sample detector to the GDML file named on the command line and prints what the
// toolkit itself knows of it, for gdml_check.py to compare with its own reading of the file:
//   volume <name> <cubic volume in mm3> <statistical error in mm3>
//   placements <number of physvol and replicavol entries>
//   copies <number of volume instances below the world>

#include <cstdio>
#include <iomanip>
#include <iostream>
#include <set>

#include "G4BooleanSolid.hh"
#include "G4DisplacedSolid.hh"
#include "G4GDMLParser.hh"
#include "G4LogicalVolume.hh"
#include "G4VPhysicalVolume.hh"
#include "G4VSolid.hh"
#include "SampleDetector.hh"

namespace {

// The toolkit's Monte Carlo volume of a Boolean solid uses one million points in its
// bounding box; its one-sigma error follows from the filled fraction.
double VolumeError(G4VSolid& solid) {
  const G4VSolid* inner = &solid;
  if (const auto* displaced = dynamic_cast<const G4DisplacedSolid*>(inner)) {
    inner = displaced->GetConstituentMovedSolid();
  }
  if (dynamic_cast<const G4BooleanSolid*>(inner) == nullptr) return 0.;
  G4ThreeVector lo, hi;
  inner->BoundingLimits(lo, hi);
  const double box = (hi.x() - lo.x()) * (hi.y() - lo.y()) * (hi.z() - lo.z());
  const double f = solid.GetCubicVolume() / box;
  return box * std::sqrt(f * (1 - f) / 1e6);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: gdml_sample_tool OUTPUT.gdml" << std::endl;
    return 2;
  }
  G4VPhysicalVolume* world = BuildSampleDetector();
  std::remove(argv[1]);
  G4GDMLParser parser;
  parser.Write(argv[1], world, false);

  std::set<G4LogicalVolume*> seen;
  std::vector<G4LogicalVolume*> pending{world->GetLogicalVolume()};
  int placements = 0;
  std::cout << std::setprecision(12);
  while (!pending.empty()) {
    G4LogicalVolume* lv = pending.back();
    pending.pop_back();
    if (!seen.insert(lv).second) continue;
    std::cout << "volume " << lv->GetName() << " " << lv->GetSolid()->GetCubicVolume() << " "
              << VolumeError(*lv->GetSolid()) << "\n";
    placements += static_cast<int>(lv->GetNoDaughters());
    for (std::size_t i = 0; i < lv->GetNoDaughters(); ++i) {
      pending.push_back(lv->GetDaughter(i)->GetLogicalVolume());
    }
  }
  std::cout << "placements " << placements << "\n"
            << "copies " << world->GetLogicalVolume()->TotalVolumeEntities() << std::endl;
  return 0;
}
