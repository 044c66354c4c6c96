// The sample detector, built like the experiment's modules, is free of overlaps, and rays
// through it meet the strips and frame pieces where the layout puts them.

#include <gtest/gtest.h>

#include <memory>

#include "G4GeomTestVolume.hh"
#include "G4GeometryManager.hh"
#include "G4LogicalVolume.hh"
#include "G4Navigator.hh"
#include "G4RandomDirection.hh"
#include "G4TouchableHistory.hh"
#include "Randomize.hh"
#include "SampleDetector.hh"
#include "support/CoutCapture.hh"

namespace {

struct Hit {
  std::string volume;
  int copy;
  int motherCopy;
  double z;
};

std::vector<Hit> Walk(G4Navigator& navigator, G4ThreeVector p, const G4ThreeVector& v) {
  std::vector<Hit> hits;
  G4VPhysicalVolume* pv = navigator.LocateGlobalPointAndSetup(p, &v, false, false);
  while (pv != nullptr && hits.size() < 2000) {
    std::unique_ptr<G4TouchableHistory> touchable(navigator.CreateTouchableHistory());
    const int depth = touchable->GetHistoryDepth();
    hits.push_back({pv->GetName(), touchable->GetReplicaNumber(),
                    depth > 0 ? touchable->GetReplicaNumber(1) : -1, p.z()});
    G4double safety;
    const G4double step = navigator.ComputeStep(p, v, kInfinity, safety);
    if (step == kInfinity) break;
    p += step * v;
    navigator.SetGeometricallyLimitedStep();
    pv = navigator.LocateGlobalPointAndSetup(p, &v, true, false);
  }
  return hits;
}

}  // namespace

TEST(SampleDetector, HasNoOverlaps) {
  CLHEP::HepRandom::setTheSeed(31);
  CoutCapture capture;
  G4GeomTestVolume tester(BuildSampleDetector(), 0., 2000, false);
  tester.TestRecursiveOverlap();
  EXPECT_EQ(capture.Out().find("GeomVol1002"), std::string::npos) << capture.Out();
}

TEST(SampleDetector, CentralTrackCrossesMiddleStripsOfEachSensor) {
  G4Navigator navigator;
  navigator.SetWorldVolume(BuildSampleDetector());
  const auto hits = Walk(navigator, {0.3, -0.5, -590}, {0, 0, 1});
  std::vector<int> strips;
  for (const Hit& h : hits) {
    if (h.volume == "sampleStrip") strips.push_back(h.copy);
  }
  // Two modules with two sensors each; the second sensor is turned, so its strips run the
  // other way: x = +0.3 is in strip 24 of the first, y = -0.5 in strip 23 of the second.
  ASSERT_EQ(strips.size(), 4u);
  EXPECT_EQ(strips[0], 24);
  EXPECT_EQ(strips[1], 23);
  EXPECT_EQ(strips[2], 24);
  EXPECT_EQ(strips[3], 23);
}

TEST(SampleDetector, FrameFlangeAndOpenRegion) {
  G4Navigator navigator;
  navigator.SetWorldVolume(BuildSampleDetector());
  // r = 200: the frame has material only in its flange, z from -14 to -8 around 145.8804.
  const auto hits = Walk(navigator, {0, -200, 100}, {0, 0, 1});
  int inFrame = 0;
  for (size_t i = 0; i < hits.size(); ++i) {
    if (hits[i].volume != "WC3Frame") continue;
    ++inFrame;
    EXPECT_NEAR(hits[i].z, 145.8804 - 14, 1e-9);
    EXPECT_NEAR(hits[i + 1].z, 145.8804 - 8, 1e-9);
  }
  EXPECT_EQ(inFrame, 1);
}

TEST(SampleDetector, NoBoundaryIsSkippedOnRandomRays) {
  // Every step must stay inside the volume it started in: a fresh search at the step's
  // midpoint finds the same volume at the same place in the tree. Run with the linear
  // search, then with the voxels of the closed geometry.
  for (const bool closed : {false, true}) {
    if (closed) G4GeometryManager::GetInstance()->CloseGeometry();
    CLHEP::HepRandom::setTheSeed(2718);
    G4Navigator stepper, checker;
    stepper.SetWorldVolume(BuildSampleDetector());
    checker.SetWorldVolume(BuildSampleDetector());
    int steps = 0;
    for (int ray = 0; ray < 400; ++ray) {
      const G4ThreeVector target(300 * G4UniformRand() - 150, 300 * G4UniformRand() - 150,
                                 500 * G4UniformRand() - 250);
      const G4ThreeVector v = G4RandomDirection();
      G4ThreeVector p = target - 300 * v;
      G4VPhysicalVolume* pv = stepper.LocateGlobalPointAndSetup(p, &v, false, false);
      for (int n = 0; pv != nullptr && n < 2000; ++n) {
        G4double safety;
        const G4double step = stepper.ComputeStep(p, v, kInfinity, safety);
        if (step == kInfinity) break;
        if (step > 1e-6) {
          const G4ThreeVector middle = p + 0.5 * step * v;
          std::unique_ptr<G4TouchableHistory> here(stepper.CreateTouchableHistory());
          ASSERT_EQ(checker.LocateGlobalPointAndSetup(middle, nullptr, false), pv)
              << "ray " << ray << " step " << n << " in " << pv->GetName();
          std::unique_ptr<G4TouchableHistory> there(checker.CreateTouchableHistory());
          ASSERT_EQ(there->GetHistoryDepth(), here->GetHistoryDepth());
          for (int d = 0; d < here->GetHistoryDepth(); ++d) {
            ASSERT_EQ(there->GetReplicaNumber(d), here->GetReplicaNumber(d)) << ray << " " << n;
          }
          ++steps;
        }
        p += step * v;
        stepper.SetGeometricallyLimitedStep();
        pv = stepper.LocateGlobalPointAndSetup(p, &v, true, false);
      }
    }
    EXPECT_GT(steps, 2000);
  }
  G4GeometryManager::GetInstance()->OpenGeometry();
}
