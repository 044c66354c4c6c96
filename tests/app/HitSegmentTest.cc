// Hit segments: the step arithmetic, the neutral-particle rule, the placement, the visible energy,
// merging, clearing and the merge rules of the segment kinds.

#include <gtest/gtest.h>

#include "CrystalHitSegment.hh"
#include "DetectorFixture.hh"
#include "G4AffineTransform.hh"
#include "G4ChargedGeantino.hh"
#include "G4Decay.hh"
#include "G4Electron.hh"
#include "G4Gamma.hh"
#include "G4NavigationHistory.hh"
#include "HitSegment.hh"
#include "ScintHitSegment.hh"
#include "StepFactory.hh"
#include "WireChamberHitSegment.hh"
#include "ZirconiumHitSegment.hh"

namespace {

// The fixture builds the detector, and the StepFactory places each made step in that geometry, so
// touchables and volume numbers are real.
class HitSegmentTest : public DetectorFixture {
 protected:
  void SetUp() override {
    DetectorFixture::SetUp();
    fSteps = std::make_unique<StepFactory>(Build());
  }
  // Inside the target counter (a box turned by 45 degrees about z, centred at the origin).
  static G4ThreeVector InTarget(double z) { return G4ThreeVector(3., 1., z); }

  std::unique_ptr<StepFactory> fSteps;
};

::testing::AssertionResult Near(const G4ThreeVector& a, const G4ThreeVector& b) {
  if ((a - b).mag() < 1e-12) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << a << " is not " << b;
}

// The position is the midpoint of z = -1 and 2, which is 0.5, and the length is their distance, 3.
// No creator process is set, so the number is 0 and the name is empty.
TEST_F(HitSegmentTest, SingleStepFillsTheSegment) {
  G4Step* step = fSteps->Make(
      {G4Electron::Definition(), 7, 3, InTarget(-1.), InTarget(2.), 0.5 * CLHEP::MeV, 10., 10.01});
  HitSegment segment;
  EXPECT_TRUE(segment.GetVolumeID().IsEmpty());
  segment.AddStep(step);

  EXPECT_DOUBLE_EQ(segment.GetEnergyDeposit(), 0.5);
  EXPECT_TRUE(Near(segment.GetPosition(), InTarget(0.5)));
  EXPECT_DOUBLE_EQ(segment.GetTrackLength(), 3.);
  EXPECT_EQ(segment.GetStartPoint(), InTarget(-1.));
  EXPECT_EQ(segment.GetStopPoint(), InTarget(2.));
  EXPECT_DOUBLE_EQ(segment.GetStartTime(), 10.);
  EXPECT_DOUBLE_EQ(segment.GetStopTime(), 10.01);
  EXPECT_EQ(segment.GetTrackID(), 7);
  EXPECT_EQ(segment.GetParentID(), 3);
  EXPECT_EQ(segment.GetPID(), 11);
  EXPECT_EQ(segment.GetParticleName(), "e-");
  EXPECT_EQ(segment.GetCreatorProcess(), 0);
  EXPECT_EQ(segment.GetCreatorProcessName(), "");
  EXPECT_EQ(segment.GetVolumeID().GetVolume()->GetName(), "/tarvo/Target");
  EXPECT_EQ(segment.GetVolumeID().GetNumbers(), (std::array<G4int, 3>{3, 0, 3}));

  // The placement takes points of the target's frame to the global frame.
  const G4AffineTransform toLocal =
      step->GetPreStepPoint()->GetTouchableHandle()->GetHistory()->GetTopTransform();
  const G4ThreeVector global = InTarget(1.5);
  const G4ThreeVector local = toLocal.TransformPoint(global);
  // Rotation and translation invert the step's top transform, and phiX of -pi/4 reflects the
  // target's 45-degree turn.
  const G4ThreeVector back = segment.GetRotation() * local + segment.GetTranslation();
  EXPECT_TRUE(Near(back, global));
  EXPECT_NEAR(segment.GetRotation().phiX(), -CLHEP::pi / 4., 1e-12);
}

// The position is the deposit-weighted mean of step midpoints: z = -2 with weight 1 and z = 1 with
// weight 3 give (-2 + 3) / 4 = 0.25. Lengths add as 2 + 4 = 6, and the start point is kept from
// the first step.
TEST_F(HitSegmentTest, StepsAreWeightedByDeposit) {
  const G4ThreeVector p1 = InTarget(-3.), p2 = InTarget(-1.), p3 = InTarget(3.);
  HitSegment segment;
  segment.AddStep(fSteps->Make({G4Electron::Definition(), 1, 0, p1, p2, 1., 0., 0.1}));
  segment.AddStep(fSteps->Make({G4Electron::Definition(), 1, 0, p2, p3, 3., 0.1, 0.3}));
  EXPECT_TRUE(Near(segment.GetPosition(), ((p1 + p2) / 2. * 1. + (p2 + p3) / 2. * 3.) / 4.));
  EXPECT_EQ(segment.GetStartPoint(), p1);
  EXPECT_EQ(segment.GetStopPoint(), p3);
  EXPECT_DOUBLE_EQ(segment.GetStopTime(), 0.3);
  EXPECT_DOUBLE_EQ(segment.GetTrackLength(), 6.);
  EXPECT_DOUBLE_EQ(segment.GetEnergyDeposit(), 4.);
}

// A neutral particle whose step ends in an interaction is put at the post-step point, z = 2, with
// zero length and its start moved there. Crossing a boundary, or being charged, gives the midpoint
// 0.5 and length 3.
TEST_F(HitSegmentTest, NeutralParticleDepositsWhereItInteracts) {
  struct Case {
    G4ParticleDefinition* particle;
    G4StepStatus status;
    double midpointZ, length;
  };
  const Case cases[] = {{G4Gamma::Definition(), fPostStepDoItProc, 2., 0.},
                        {G4Gamma::Definition(), fGeomBoundary, 0.5, 3.},
                        {G4Electron::Definition(), fPostStepDoItProc, 0.5, 3.}};
  for (const Case& c : cases) {
    HitSegment segment;
    segment.AddStep(
        fSteps->Make({c.particle, 1, 0, InTarget(-1.), InTarget(2.), 1., 0., 1., c.status}));
    EXPECT_TRUE(Near(segment.GetPosition(), InTarget(c.midpointZ)))
        << c.particle->GetParticleName();
    EXPECT_DOUBLE_EQ(segment.GetTrackLength(), c.length) << c.particle->GetParticleName();
    EXPECT_EQ(segment.GetStartPoint(), InTarget(c.midpointZ == 2. ? 2. : -1.));
  }
}

// G4Decay's process type is 6 (fDecay), stored plus one as 7, with the process name kept
// alongside.
TEST_F(HitSegmentTest, CreatorProcessIsItsTypePlusOne) {
  G4Decay decay;
  StepSpec spec{G4Electron::Definition(), 4, 1, InTarget(-1.), InTarget(1.), 1.};
  spec.creator = &decay;
  HitSegment segment;
  segment.AddStep(fSteps->Make(spec));
  EXPECT_EQ(segment.GetCreatorProcess(), 7);
  EXPECT_EQ(segment.GetCreatorProcessName(), "Decay");
}

TEST_F(HitSegmentTest, VisibleEnergyFollowsBirksLawInScintillator) {
  // kB = 0.126 mm/MeV: 1 MeV over 1 mm is seen as 1 / (1 + 0.126) MeV.
  HitSegment segment;
  segment.AddStep(
      fSteps->Make({G4Electron::Definition(), 1, 0, InTarget(-0.5), InTarget(0.5), 1.}));
  EXPECT_NEAR(segment.GetVisibleEnergy(), 1. / 1.126, 1e-9);
}

// A step joins the segment only with the same track ID and the same volume instance. Track 2
// fails, and z = 19.92 to 20 is another volume. The same strip volume at stations 1 and 2 differs
// in the third number.
TEST_F(HitSegmentTest, SameHitNeedsTrackAndVolumeInstance) {
  HitSegment segment;
  segment.AddStep(fSteps->Make({G4Electron::Definition(), 1, 0, InTarget(-1.), InTarget(1.), 1.}));
  EXPECT_TRUE(segment.SameHit(
      fSteps->Make({G4Electron::Definition(), 1, 0, InTarget(1.), InTarget(2.), 1.})));
  EXPECT_FALSE(segment.SameHit(
      fSteps->Make({G4Electron::Definition(), 2, 0, InTarget(1.), InTarget(2.), 1.})));
  EXPECT_FALSE(
      segment.SameHit(fSteps->Make({G4Electron::Definition(), 1, 0, G4ThreeVector(1., 1., 19.92),
                                    G4ThreeVector(1., 1., 20.), 1.})));

  // The same silicon strip volume at two stations: different instances.
  const G4ThreeVector inSS1(0.3, 0.3, -22.095 - 1.4425), inSS2(0.3, 0.3, -10.315 - 1.4425);
  HitSegment strip;
  strip.AddStep(
      fSteps->Make({G4Electron::Definition(), 1, 0, inSS1, inSS1 + G4ThreeVector(0, 0, 0.1), 1.}));
  EXPECT_EQ(strip.GetVolumeID().GetVolume()->GetName(), "sistripSistrip");
  EXPECT_EQ(strip.GetVolumeID().GetNumbers(), (std::array<G4int, 3>{24, 0, 1}));
  EXPECT_FALSE(strip.SameHit(
      fSteps->Make({G4Electron::Definition(), 1, 0, inSS2, inSS2 + G4ThreeVector(0, 0, 0.1), 1.})));
}

// Merging keeps the later stop time and the left operand's track ID. Merging empty segments leaves
// the deposit at zero.
TEST(HitSegmentMergeTest, MergeAddsAndKeepsIdentity) {
  HitSegment a;
  a.SetTrackID(5);
  a.SetStopTime(4.);
  HitSegment b;
  b.SetStopTime(4.);
  a += b;
  EXPECT_DOUBLE_EQ(a.GetStopTime(), 4.);
  b.SetStopTime(9.);
  a += b;
  EXPECT_DOUBLE_EQ(a.GetStopTime(), 9.);
  EXPECT_EQ(a.GetTrackID(), 5);
  EXPECT_DOUBLE_EQ(a.GetEnergyDeposit(), 0.);
}

// The midpoints -1 and 1, weighted by 1 and 3, give 0.5. The stop time 2 is kept over b's earlier
// 1.5, together with a's stop point. Clear resets IDs to -1 and energies and times to 0, but keeps
// the volume, start point, particle name and rotation.
TEST_F(HitSegmentTest, MergeWeightsPositionsAndClearKeepsPlacement) {
  HitSegment a;
  a.AddStep(
      fSteps->Make({G4Electron::Definition(), 1, 0, InTarget(-2.), InTarget(0.), 1., 0., 2.}));
  HitSegment b;
  b.AddStep(
      fSteps->Make({G4Electron::Definition(), 2, 1, InTarget(0.), InTarget(2.), 3., 1., 1.5}));
  a += b;
  EXPECT_TRUE(Near(a.GetPosition(), InTarget(0.5)));
  EXPECT_DOUBLE_EQ(a.GetEnergyDeposit(), 4.);
  EXPECT_DOUBLE_EQ(a.GetTrackLength(), 4.);
  EXPECT_DOUBLE_EQ(a.GetStopTime(), 2.);
  EXPECT_EQ(a.GetTrackID(), 1);
  EXPECT_EQ(a.GetStopPoint(), InTarget(0.));

  a.Clear();
  EXPECT_EQ(a.GetTrackID(), -1);
  EXPECT_EQ(a.GetPID(), -1);
  EXPECT_DOUBLE_EQ(a.GetEnergyDeposit(), 0.);
  EXPECT_DOUBLE_EQ(a.GetVisibleEnergy(), 0.);
  EXPECT_DOUBLE_EQ(a.GetStartTime(), 0.);
  EXPECT_DOUBLE_EQ(a.GetStopTime(), 0.);
  EXPECT_FALSE(a.GetVolumeID().IsEmpty());
  EXPECT_EQ(a.GetStartPoint(), InTarget(-2.));
  EXPECT_EQ(a.GetParticleName(), "e-");
  EXPECT_NEAR(a.GetRotation().phiX(), -CLHEP::pi / 4., 1e-12);

  // Draw and Print together write exactly one line, starting with the deposit.
  CoutCapture capture;
  a.Draw();
  a.Print();
  EXPECT_EQ(capture.Out().find('\n'), capture.Out().size() - 1);
  EXPECT_EQ(capture.Out().rfind("Hit Energy Deposit: ", 0), 0u);
}

// A scintillator segment merges into another only when that one belongs to its parent track and
// stops strictly after this one starts. Crystal and zirconium segments accept even an empty
// segment, while wire chamber and base segments refuse it.
TEST(HitSegmentKindsTest, MergeRules) {
  struct Case {
    int parentOfThis, trackOfOther;
    double thisStart, thisStop, otherStart, otherStop;
    bool merges;
  };
  const Case cases[] = {{4, 4, 2., 5., 0., 3., true},    // parent's segment ends after we start
                        {4, 4, 2., 5., 0., 2., false},   // ends when we start
                        {4, 4, 2., 5., 3., 4., true},    // starts inside ours
                        {4, 9, 2., 5., 0., 3., false}};  // not our parent
  for (const Case& c : cases) {
    ScintHitSegment daughter;
    daughter.SetParentID(c.parentOfThis);
    daughter.SetStartTime(c.thisStart);
    daughter.SetStopTime(c.thisStop);
    HitSegment other;
    other.SetTrackID(c.trackOfOther);
    other.SetStartTime(c.otherStart);
    other.SetStopTime(c.otherStop);
    EXPECT_EQ(daughter.CheckMergeCondition(&other), c.merges) << c.otherStart << "-" << c.otherStop;
  }
  HitSegment other;
  EXPECT_TRUE(CrystalHitSegment().CheckMergeCondition(&other));
  EXPECT_TRUE(ZirconiumHitSegment().CheckMergeCondition(&other));
  EXPECT_FALSE(WireChamberHitSegment().CheckMergeCondition(&other));
  EXPECT_FALSE(HitSegment().CheckMergeCondition(&other));
}

}  // namespace
