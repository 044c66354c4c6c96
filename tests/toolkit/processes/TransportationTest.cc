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

// A charged geantino located at start in the tracking navigator's world, stepped once by the
// transportation: the step's length and the particle change of its relocation.
class OneTransportStep {
 public:
  OneTransportStep(G4VPhysicalVolume* world, const G4ThreeVector& start,
                   const G4ThreeVector& direction)
      : fTrack(new G4DynamicParticle(G4ChargedGeantino::Definition(), direction, 1 * GeV), 0.,
               start) {
    G4Navigator* navigator =
        G4TransportationManager::GetTransportationManager()->GetNavigatorForTracking();
    navigator->SetWorldVolume(world);
    G4TouchableHandle touchable;
    navigator->LocateGlobalPointAndUpdateTouchableHandle(start, direction, touchable, false);
    fStartVolume = touchable->GetVolume()->GetName();
    fTrack.SetTouchableHandle(touchable);
    fTrack.SetStep(&fStep);
  }

  const G4String& StartVolume() const { return fStartVolume; }

  G4double Length() {
    fTransportation.StartTracking(&fTrack);
    G4double safety = 0.;
    G4GPILSelection selection;
    return fTransportation.AlongStepGetPhysicalInteractionLength(fTrack, 0., DBL_MAX, safety,
                                                                 &selection);
  }

  G4ParticleChangeForTransport* Relocate(G4double length) {
    fTrack.SetPosition(fTrack.GetPosition() + length * fTrack.GetMomentumDirection());
    G4ForceCondition condition;
    fTransportation.PostStepGetPhysicalInteractionLength(fTrack, 0., &condition);
    return static_cast<G4ParticleChangeForTransport*>(fTransportation.PostStepDoIt(fTrack, fStep));
  }

 private:
  G4Track fTrack;
  G4Step fStep;
  G4Transportation fTransportation;
  G4String fStartVolume;
};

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

  OneTransportStep step(worldPlacement, {0, 0, -5 * mm}, {0, 0, 1});
  ASSERT_EQ(step.StartVolume(), "Cell");
  const G4double length = step.Length();
  EXPECT_NEAR(length, 10 * mm, 1e-9 * mm);
  G4ParticleChangeForTransport* change = step.Relocate(length);
  EXPECT_EQ(std::string(change->GetTouchableHandle()->GetVolume()->GetName()), "World");
  EXPECT_EQ(change->GetTrackStatus(), fAlive);
}

TEST(Transportation, KillsATrackAsItLeavesTheWorld) {
  auto* world = Logical(new G4Box("World", 1 * m, 1 * m, 1 * m));
  auto* worldPlacement = new G4PVPlacement(nullptr, {}, world, "World", nullptr, false, 0);
  OneTransportStep step(worldPlacement, {0, 0, 900 * mm}, {0, 0, 1});
  const G4double length = step.Length();
  EXPECT_NEAR(length, 100 * mm, 1e-9 * mm);
  G4ParticleChangeForTransport* change = step.Relocate(length);
  EXPECT_EQ(change->GetTouchableHandle()->GetVolume(), nullptr);
  EXPECT_EQ(change->GetTouchableHandle()->GetHistoryDepth(), 0);
  EXPECT_EQ(change->GetMaterialInTouchable(), nullptr);
  EXPECT_EQ(change->GetTrackStatus(), fStopAndKill);
}

}  // namespace
