// G4Transportation on its own: the step it proposes to the next boundary and the volume it
// relocates the track into after that step.

#include <gtest/gtest.h>

#include "G4Box.hh"
#include "G4ChargedGeantino.hh"
#include "G4DynamicParticle.hh"
#include "G4LogicalVolume.hh"
#include "G4Navigator.hh"
#include "G4NistManager.hh"
#include "G4PVPlacement.hh"
#include "G4ParticleChangeForTransport.hh"
#include "G4Step.hh"
#include "G4SystemOfUnits.hh"
#include "G4Track.hh"
#include "G4Transportation.hh"
#include "G4TransportationManager.hh"
#include "G4VParticleChange.hh"

namespace {

G4LogicalVolume* Logical(G4VSolid* solid) {
  return new G4LogicalVolume(solid, G4NistManager::Instance()->FindOrBuildMaterial("G4_AIR"),
                             solid->GetName());
}

TEST(Transportation, LeavesTwoFlushVolumesAlongTheFaceTheirNeighbourShares) {
  // Two cells fill a plane's thickness and touch at x = 0. A track in the face they share
  // crosses the first cell and leaves it through the plane's face: it must come out into the
  // world, not into the neighbouring cell, whose surface it also touches there.
  auto* world = Logical(new G4Box("World", 1 * m, 1 * m, 1 * m));
  auto* plane = Logical(new G4Box("Plane", 30 * mm, 30 * mm, 5 * mm));
  auto* cell = Logical(new G4Box("Cell", 5 * mm, 30 * mm, 5 * mm));
  auto* worldPlacement = new G4PVPlacement(nullptr, {}, world, "World", nullptr, false, 0);
  new G4PVPlacement(nullptr, {}, plane, "Plane", world, false, 0);
  new G4PVPlacement(nullptr, {-5 * mm, 0, 0}, cell, "Cell", plane, false, 0);
  new G4PVPlacement(nullptr, {5 * mm, 0, 0}, cell, "Cell", plane, false, 1);

  G4Navigator* navigator =
      G4TransportationManager::GetTransportationManager()->GetNavigatorForTracking();
  navigator->SetWorldVolume(worldPlacement);
  const G4ThreeVector start(0, 0, -5 * mm), direction(0, 0, 1);
  G4TouchableHandle touchable = navigator->CreateTouchableHistory();
  navigator->LocateGlobalPointAndUpdateTouchableHandle(start, direction, touchable, false);
  ASSERT_EQ(touchable->GetVolume()->GetName(), "Cell");

  G4Track track(new G4DynamicParticle(G4ChargedGeantino::Definition(), direction, 1 * GeV), 0.,
                start);
  track.SetTouchableHandle(touchable);
  G4Step step;
  track.SetStep(&step);
  G4Transportation transportation;
  transportation.StartTracking(&track);
  G4double safety = 0.;
  G4GPILSelection selection;
  const G4double length =
      transportation.AlongStepGetPhysicalInteractionLength(track, 0., DBL_MAX, safety, &selection);
  EXPECT_NEAR(length, 10 * mm, 1e-9 * mm);

  track.SetPosition(start + length * direction);
  G4ForceCondition condition;
  transportation.PostStepGetPhysicalInteractionLength(track, 0., &condition);
  auto* change =
      static_cast<G4ParticleChangeForTransport*>(transportation.PostStepDoIt(track, step));
  EXPECT_EQ(std::string(change->GetTouchableHandle()->GetVolume()->GetName()), "World");
}

}  // namespace
