// Stored trajectories: their points carry time, momentum, step status and volume, described by
// attributes; with trajectories stored, a flight through the detector gives one Trajectory whose
// points follow the track from its start to the world's edge.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DetectorConstruction.hh"
#include "G4AttDef.hh"
#include "G4AttValue.hh"
#include "G4DynamicParticle.hh"
#include "G4Event.hh"
#include "G4MuonPlus.hh"
#include "G4RunManager.hh"
#include "G4SystemOfUnits.hh"
#include "G4Track.hh"
#include "G4TrajectoryContainer.hh"
#include "G4UImanager.hh"
#include "G4UserEventAction.hh"
#include "PhysicsList.hh"
#include "TrackingAction.hh"
#include "Trajectory.hh"
#include "TrajectoryPoint.hh"
#include "TruthRunFixture.hh"
#include "support/CoutCapture.hh"

namespace {

// Checks trajectory points alone and in a full run. A default point is empty, and a point made
// from a track takes the track's position with an undefined status. Such a point describes itself
// through one shared table of attribute definitions and prints its values with best units. A run
// with trajectories stored then fires one geantino from z = -600 mm along z. An event action
// copies the single Trajectory's points into plain records, which must advance in z and time at
// constant momentum and end on the world boundary at z = 1500 mm.
TEST(TrajectoryPointTest, DefaultPointIsEmpty) {
  const TrajectoryPoint point;
  EXPECT_EQ(point.GetPosition(), G4ThreeVector());
  EXPECT_EQ(point.GetTime(), 0.);
  EXPECT_EQ(point.GetMomentum(), G4ThreeVector());
  EXPECT_EQ(point.GetStepStatus(), fUndefined);
  EXPECT_EQ(point.GetVolumeName(), "");
}

TEST(TrajectoryPointTest, AttributesAreDefinedOnceAndValuedWithBestUnits) {
  // A mu+ of 4.12 MeV, the one from a pion decaying at rest: 29.79 MeV/c.
  G4Track track(
      new G4DynamicParticle(G4MuonPlus::Definition(), G4ThreeVector(0., 0., 1.), 4.1198 * MeV),
      26. * ns, G4ThreeVector(1., 2., 3.));
  const std::unique_ptr<TrajectoryPoint> point(new TrajectoryPoint(&track));
  EXPECT_EQ(point->GetPosition(), G4ThreeVector(1., 2., 3.));
  EXPECT_EQ(point->GetStepStatus(), fUndefined);

  const auto* definitions = point->GetAttDefs();
  // The definitions are one shared table: asking a second time returns the same pointer.
  EXPECT_EQ(point->GetAttDefs(), definitions);
  ASSERT_EQ(definitions->size(), 5u);
  EXPECT_EQ(definitions->at("Momentum").GetExtra(), "G4BestUnit");
  EXPECT_EQ(definitions->at("StepStatus").GetValueType(), "G4StepStatus");

  const std::unique_ptr<std::vector<G4AttValue>> values(point->CreateAttValues());
  // Five definitions but four values: the values are time, momentum, status and volume, in that
  // order.
  ASSERT_EQ(values->size(), 4u);
  const char* const names[] = {"Time", "Momentum", "StepStatus", "VolumeName"};
  // Momentum is sqrt(T(T + 2m)): with T = 4.1198 MeV and a mu+ mass of about 105.66 MeV, 4.1198 ×
  // 215.44 ≈ 887.6, whose root is about 29.79 MeV/c, all along z; the track was never located in a
  // geometry, and its volume text is empty.
  const char* const texts[] = {"26 ns", "0 0 29.7919 MeV/c", "fUndefined", ""};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ((*values)[i].GetName(), names[i]);
    // strip_copy removes the padding that the best-unit formatting may put around a value.
    EXPECT_EQ(G4StrUtil::strip_copy((*values)[i].GetValue()), texts[i]) << names[i];
    EXPECT_EQ((*values)[i].GetShowLabel(), "");
  }
}

struct PointRecord {
  G4double z;
  G4double time;
  G4double momentum;
  G4StepStatus status;
  std::string volume;
};

class TrajectoryRecorder : public G4UserEventAction {
 public:
  explicit TrajectoryRecorder(std::vector<PointRecord>& points, bool& ours)
      : fPoints(points), fOurs(ours) {}
  void EndOfEventAction(const G4Event* event) override {
    G4TrajectoryContainer* trajectories = event->GetTrajectoryContainer();
    ASSERT_NE(trajectories, nullptr);
    ASSERT_EQ(trajectories->size(), 1u);
    // The cast tells the application's Trajectory from any other kind; the flag lets the test fail
    // after the run, because an ASSERT inside this method only returns from the method.
    const auto* trajectory = dynamic_cast<const Trajectory*>((*trajectories)[0]);
    fOurs = trajectory != nullptr;
    if (!fOurs) return;
    for (G4int i = 0; i < trajectory->GetPointEntries(); ++i) {
      const auto* point = static_cast<const TrajectoryPoint*>(trajectory->GetPoint(i));
      fPoints.push_back({point->GetPosition().z(), point->GetTime(), point->GetMomentum().mag(),
                         point->GetStepStatus(), point->GetVolumeName()});
    }
  }

 private:
  std::vector<PointRecord>& fPoints;
  bool& fOurs;
};

TEST(TrajectoryTest, StoredTrajectoriesFollowTheTrackToTheWorldsEdge) {
  std::vector<PointRecord> points;
  bool ours = false;
  {
    // Deleting the run manager inside this scope ends the run before any recorded point is
    // checked.
    CoutCapture quiet;
    auto* runManager = new G4RunManager;
    runManager->SetUserInitialization(new DetectorConstruction);
    runManager->SetUserInitialization(new PhysicsList);
    runManager->SetUserAction(new TestGun);
    runManager->SetUserAction(new TrackingAction);
    runManager->SetUserAction(new TrajectoryRecorder(points, ours));
    runManager->Initialize();
    // The commands are applied after Initialize and before BeamOn, so they hold for the single
    // event; a geantino has no interactions, so only transportation limits its steps.
    for (const char* command :
         {"/tracking/storeTrajectory 1", "/gun/particle geantino", "/gun/energy 100 MeV",
          "/gun/position 0.3 0.7 -600 mm", "/gun/direction 0 0 1"}) {
      ASSERT_EQ(G4UImanager::GetUIpointer()->ApplyCommand(command), 0) << command;
    }
    runManager->BeamOn(1);
    delete runManager;
  }
  ASSERT_TRUE(ours);
  ASSERT_GT(points.size(), 20u);
  // The first point is the track's start: an undefined status, the gun position z = -600 mm and a
  // named volume.
  EXPECT_EQ(points.front().status, fUndefined);
  EXPECT_EQ(points.front().z, -600.);
  EXPECT_NE(points.front().volume, "");
  // Every step of a geantino ends on a boundary, in the volume it enters, until the last one.
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    EXPECT_EQ(points[i].status, fGeomBoundary) << i;
    EXPECT_NE(points[i].volume, "") << i;
    EXPECT_GT(points[i].z, points[i - 1].z) << i;
    EXPECT_GT(points[i].time, points[i - 1].time) << i;
    EXPECT_DOUBLE_EQ(points[i].momentum, 100. * MeV) << i;
  }
  EXPECT_EQ(points.back().status, fWorldBoundary);
  EXPECT_EQ(points.back().volume, "");
  // The last point lies on the world boundary at z = 1500 mm, where there is no volume left to
  // name.
  EXPECT_EQ(points.back().z, 1500.);
}

}  // namespace
