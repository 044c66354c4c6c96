// The segment detector: when a step starts a segment and when it extends one, and the detector
// factory's sharing and errors.

#include <gtest/gtest.h>

#include "CoutToCerr.hh"
#include "DetectorFixture.hh"
#include "G4Decay.hh"
#include "G4Electron.hh"
#include "G4Gamma.hh"
#include "G4HCofThisEvent.hh"
#include "G4SDManager.hh"
#include "G4Transportation.hh"
#include "ScintSD.hh"
#include "SegmentSD.hh"
#include "SensitiveDetectorFactory.hh"
#include "StepFactory.hh"

namespace {

class SegmentSDTest : public DetectorFixture {
 protected:
  void SetUp() override {
    DetectorFixture::SetUp();
    fSteps = std::make_unique<StepFactory>(Build());
    fDetector_ = static_cast<SegmentSD*>(SensitiveDetectorFactory("segment").MakeSD("scintSD"));
    NewEvent();
  }

  void NewEvent() {
    fEvent =
        std::make_unique<G4HCofThisEvent>(G4SDManager::GetSDMpointer()->GetCollectionCapacity());
    fDetector_->Initialize(fEvent.get());
  }

  HitSegmentCollection* Collection() const {
    const G4int id = G4SDManager::GetSDMpointer()->GetCollectionID("scintSD/scintCollection");
    return static_cast<HitSegmentCollection*>(fEvent->GetHC(id));
  }

  // A step of `track` along z in the counter whose centre is at z0 (B1 at -39.032, B2 at -30.02).
  void Deposit(G4int track, double z0, double from, double to, double deposit,
               const G4VProcess* definedBy) {
    StepSpec spec{G4Electron::Definition(),       track,  0, G4ThreeVector(1., 1., z0 + from),
                  G4ThreeVector(1., 1., z0 + to), deposit};
    spec.definedBy = definedBy;
    fDetector_->ProcessHits(fSteps->Make(spec), nullptr);
  }

  std::unique_ptr<StepFactory> fSteps;
  SegmentSD* fDetector_ = nullptr;
  std::unique_ptr<G4HCofThisEvent> fEvent;
  G4Transportation fTransportation;
  G4Decay fPhysics;  // any process other than transportation
};

constexpr double kB1 = -39.032;
constexpr double kB2 = -30.02;

TEST_F(SegmentSDTest, ZeroDepositMakesNoSegment) {
  Deposit(1, kB1, -3., -2., 0., nullptr);
  Deposit(1, kB1, -2., -1., 0., &fTransportation);
  EXPECT_EQ(Collection()->entries(), 0u);
}

TEST_F(SegmentSDTest, PhysicsLimitedStepsExtendAndBoundariesStart) {
  Deposit(1, kB1, -3., -2., 1., nullptr);          // first step of the track
  Deposit(1, kB1, -2., -1., 1., &fPhysics);        // extends
  Deposit(1, kB1, -1., 0., 1., &fPhysics);         // extends
  Deposit(1, kB2, -1., 0., 1., &fTransportation);  // into the next counter
  Deposit(1, kB1, 0., 1., 1., &fTransportation);   // back into the first: re-entry
  ASSERT_EQ(Collection()->entries(), 3u);
  EXPECT_DOUBLE_EQ((*Collection())[0]->GetEnergyDeposit(), 3.);
  EXPECT_EQ((*Collection())[1]->GetVolumeID().GetVolume()->GetName(), "/tarvo/B2");
  EXPECT_EQ((*Collection())[2]->GetVolumeID(), (*Collection())[0]->GetVolumeID());
}

TEST_F(SegmentSDTest, OnlyTheMostRecentSegmentIsExtended) {
  Deposit(1, kB1, -3., -2., 1., nullptr);
  Deposit(2, kB1, -3., -2., 1., nullptr);    // another track's first step starts a segment
  Deposit(1, kB1, -2., -1., 1., &fPhysics);  // the resumed track starts a new one
  Deposit(1, kB1, -1., 0., 1., &fPhysics);   // which it then extends
  ASSERT_EQ(Collection()->entries(), 3u);
  EXPECT_EQ((*Collection())[1]->GetTrackID(), 2);
  EXPECT_EQ((*Collection())[2]->GetTrackID(), 1);
  EXPECT_DOUBLE_EQ((*Collection())[2]->GetEnergyDeposit(), 2.);
}

TEST_F(SegmentSDTest, EveryEventHasAFreshCollectionUnderOneIdentifier) {
  Deposit(1, kB1, -3., -2., 1., nullptr);
  HitSegmentCollection* first = Collection();
  // The first event stays alive, so its collection cannot share an address with the second's.
  const std::unique_ptr<G4HCofThisEvent> firstEvent = std::move(fEvent);
  NewEvent();
  EXPECT_NE(Collection(), first);
  EXPECT_EQ(first->entries(), 1u);
  EXPECT_EQ(Collection()->entries(), 0u);
  EXPECT_EQ(Collection()->GetName(), "scintCollection");
  EXPECT_EQ(Collection()->GetSDname(), "scintSD");
}

TEST(SensitiveDetectorFactoryTest, DetectorsAreMadeOnceAndShared) {
  const SensitiveDetectorFactory segment("segment");
  G4VSensitiveDetector* scint = segment.MakeSD("scintSD");
  ASSERT_NE(dynamic_cast<ScintSD*>(scint), nullptr);
  EXPECT_EQ(segment.MakeSD("scintSD"), scint);
  EXPECT_EQ(SensitiveDetectorFactory("anything").MakeSD("scintSD"), scint);
  EXPECT_EQ(segment.GetSD("scintSD"), scint);
  EXPECT_EQ(segment.GetSD("crystalSD"), nullptr);

  CoutCapture capture;
  EXPECT_EQ(SensitiveDetectorFactory("anything").MakeSD("crystalSD"), nullptr);
  EXPECT_EQ(capture.Out(), "");
  for (const char* name : {"crystalSD", "wireChamberSD", "zirconiumSD"}) {
    G4VSensitiveDetector* detector = segment.MakeSD(name);
    ASSERT_NE(detector, nullptr);
    EXPECT_EQ(detector->GetName(), name);
    EXPECT_EQ(detector->GetNumberOfCollections(), 1);
  }
  EXPECT_EQ(segment.MakeSD("wireChamberSD")->GetCollectionName(0), "wireChamberCollection");
}

TEST(SensitiveDetectorFactoryDeathTest, UnknownNameStopsTheProgram) {
  EXPECT_DEATH(
      {
        CoutToCerr redirect;
        SensitiveDetectorFactory("segment").MakeSD("ScintSD");
      },
      "No such sensitive detector ScintSD\n(.|\n)*sensitive detector type not implemented");
}

}  // namespace
