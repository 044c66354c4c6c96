/*
 * Checks a geometry by random sampling: points drawn on the surface of each daughter of the world
 * volume must lie within the world solid and strictly inside no other daughter. Search stops at
 * the first fault it finds, while FindFault restores the shared random engine's state afterwards.
 */
#include "AssemblyCheck.hh"

#include <vector>

#include "G4LogicalVolume.hh"
#include "G4VPhysicalVolume.hh"
#include "G4VSolid.hh"
#include "Randomize.hh"

namespace {

// A daughter's solid and where it stands: a local point p is at rotation p + translation.
struct Placed {
  const G4VPhysicalVolume* volume;
  G4RotationMatrix rotation;
  G4RotationMatrix inverse;
  G4ThreeVector translation;

  G4ThreeVector ToWorld(const G4ThreeVector& p) const { return rotation * p + translation; }
  // Only kInside counts, so daughters that merely touch, with the sample on the other's surface,
  // are not reported.
  G4bool Contains(const G4ThreeVector& world) const {
    return volume->GetLogicalVolume()->GetSolid()->Inside(inverse * (world - translation)) ==
           kInside;
  }
};

std::optional<AssemblyCheck::Fault> Search(const G4LogicalVolume& world, G4int pointsPerVolume) {
  std::vector<Placed> placed;
  for (std::size_t i = 0; i < world.GetNoDaughters(); ++i) {
    const G4VPhysicalVolume* daughter = world.GetDaughter(i);
    const G4RotationMatrix rotation = daughter->GetObjectRotationValue();
    placed.push_back({daughter, rotation, rotation.inverse(), daughter->GetObjectTranslation()});
  }
  const G4VSolid& worldSolid = *world.GetSolid();
  for (const Placed& daughter : placed) {
    const G4VSolid& solid = *daughter.volume->GetLogicalVolume()->GetSolid();
    // A non-positive pointsPerVolume draws no points, so Search returns nullopt.
    for (G4int n = 0; n < pointsPerVolume; ++n) {
      const G4ThreeVector point = daughter.ToWorld(solid.GetPointOnSurface());
      // kSurface passes, so a daughter may touch the world boundary. A point outside the world
      // gives a fault whose second name is empty.
      if (worldSolid.Inside(point) == kOutside) {
        return AssemblyCheck::Fault{daughter.volume->GetName(), G4String()};
      }
      for (const Placed& other : placed) {
        if (&other != &daughter && other.Contains(point)) {
          return AssemblyCheck::Fault{daughter.volume->GetName(), other.volume->GetName()};
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<AssemblyCheck::Fault> AssemblyCheck::FindFault(const G4LogicalVolume& world,
                                                             G4int pointsPerVolume) {
  CLHEP::HepRandomEngine* engine = G4Random::getTheEngine();
  // Saving and restoring the engine state keeps the GetPointOnSurface draws from shifting the
  // random sequence that the rest of the program sees.
  const std::vector<unsigned long> state = engine->put();
  const std::optional<Fault> fault = Search(world, pointsPerVolume);
  engine->get(state);
  return fault;
}
