/*
 * Builds one vis manager and one small world lazily in function-local statics, so all tests of a
 * program share them. Vis makes sure the manager exists before handing a command to the UI
 * manager, so the /vis commands are defined, and StraightTrajectory owns and deletes the points it
 * is given.
 */
#include "VisTestWorld.hh"

#include "G4Box.hh"
#include "G4LogicalVolume.hh"
#include "G4NistManager.hh"
#include "G4PVPlacement.hh"
#include "G4PhysicalConstants.hh"
#include "G4TrajectoryPoint.hh"
#include "G4TransportationManager.hh"
#include "G4Tubs.hh"
#include "G4UImanager.hh"
#include "G4VisAttributes.hh"
#include "G4VisExecutive.hh"

G4VisManager& SharedVisManager() {
  // Created and initialised once at the first call and never deleted; initialising is what
  // registers the graphics systems and the /vis commands.
  static G4VisExecutive* manager = [] {
    auto* created = new G4VisExecutive("quiet");
    created->Initialize();
    return created;
  }();
  return *manager;
}

namespace {

// Makes an air volume named after its solid and places it at (0, 0, z) in mother; with no mother,
// as for the world, it stays unplaced.
G4LogicalVolume* Place(G4VSolid* solid, const G4VisAttributes& attributes, G4double z,
                       G4LogicalVolume* mother) {
  auto* volume = new G4LogicalVolume(
      solid, G4NistManager::Instance()->FindOrBuildMaterial("G4_AIR"), solid->GetName());
  volume->SetVisAttributes(attributes);
  if (mother != nullptr) {
    new G4PVPlacement(nullptr, G4ThreeVector(0., 0., z), volume, solid->GetName(), mother, false,
                      0);
  }
  return volume;
}

G4VisAttributes Look(const G4Colour& colour, G4bool forceWireframe) {
  G4VisAttributes attributes(colour);
  attributes.SetForceWireframe(forceWireframe);
  return attributes;
}

}  // namespace

G4VPhysicalVolume* UseVisTestWorld() {
  // Built only on the first call; later calls just set it as the tracking world again, since other
  // tests switch to a different world.
  static G4VPhysicalVolume* world = [] {
    G4LogicalVolume* worldVolume = Place(new G4Box("VisWorld", 200., 200., 200.),
                                         G4VisAttributes::GetInvisible(), 0., nullptr);
    Place(new G4Box("RedBox", 50., 50., 20.), Look(G4Colour::Red(), false), -100., worldVolume);
    Place(new G4Tubs("GreenTube", 60., 80., 30., 0., twopi), Look(G4Colour::Green(), true), 50.,
          worldVolume);
    Place(new G4Box("Foil", 100., 100., 0.05), Look(G4Colour::Cyan(), false), 120., worldVolume);
    Place(new G4Box("Hidden", 10., 10., 10.), G4VisAttributes::GetInvisible(), 170., worldVolume);
    return new G4PVPlacement(nullptr, G4ThreeVector(), worldVolume, "VisWorld", nullptr, false, 0);
  }();
  G4TransportationManager::GetTransportationManager()->SetWorldForTracking(world);
  return world;
}

int Vis(const std::string& command) {
  SharedVisManager();
  return G4UImanager::GetUIpointer()->ApplyCommand(command);
}

StraightTrajectory::StraightTrajectory(G4double charge, const std::vector<G4ThreeVector>& points)
    : fCharge(charge) {
  for (const G4ThreeVector& point : points) fPoints.push_back(new G4TrajectoryPoint(point));
}

StraightTrajectory::~StraightTrajectory() {
  for (G4TrajectoryPoint* point : fPoints) delete point;
}

G4VTrajectoryPoint* StraightTrajectory::GetPoint(G4int i) const {
  // No bounds check: i must lie from 0 to GetPointEntries() - 1.
  return fPoints[static_cast<std::size_t>(i)];
}
