// The multiple-scattering framework with a test model: Gaussian deflections of Highland's width
// without its logarithmic term (theta0^2 = (13.6 MeV / beta c p)^2 t / X0 per step, so the
// variances of the steps add up), a transport mean free path lambda_1 = X0 (beta c p /
// 13.6 MeV)^2 that matches it, and an optional lateral displacement. The framework must add up
// the steps' deflections, convert path lengths, keep displacements inside the volume and limit
// the first step in a new volume.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "EmTestWorld.hh"
#include "G4Electron.hh"
#include "G4EmCalculator.hh"
#include "G4LogicalVolume.hh"
#include "G4LogicalVolumeStore.hh"
#include "G4LossTableManager.hh"
#include "G4Material.hh"
#include "G4NavigationHistory.hh"
#include "G4ParticleChangeForMSC.hh"
#include "G4PhysicsListHelper.hh"
#include "G4Positron.hh"
#include "G4ProcessManager.hh"
#include "G4Step.hh"
#include "G4StepLimiter.hh"
#include "G4SystemOfUnits.hh"
#include "G4Track.hh"
#include "G4UserLimits.hh"
#include "G4VMscModel.hh"
#include "G4VMultipleScattering.hh"
#include "G4VPhysicalVolume.hh"
#include "G4VPhysicsConstructor.hh"
#include "G4VTouchable.hh"
#include "Randomize.hh"

namespace {

bool gDisplace = false;

class HighlandTestModel : public G4VMscModel {
 public:
  HighlandTestModel() : G4VMscModel("HighlandTest") {}
  void Initialise(const G4ParticleDefinition*, const G4DataVector&) override {
    change = GetParticleChangeForMSC();
  }
  G4double CrossSectionPerVolume(const G4Material* material, const G4ParticleDefinition* p,
                                 G4double energy, G4double, G4double) override {
    const double betacp = BetaCP(p, energy);
    return 1. / (material->GetRadlen() * betacp * betacp / (13.6 * MeV * 13.6 * MeV));
  }
  G4ThreeVector& SampleScattering(const G4ThreeVector& direction, G4double) override {
    const G4Material* material = CurrentCouple()->GetMaterial();
    const double theta0 = 13.6 * MeV / BetaCP(currentPart, currentKinEnergy) *
                          std::sqrt(tPathLength / material->GetRadlen());
    const double thetaX = G4RandGauss::shoot(0., theta0);
    const double thetaY = G4RandGauss::shoot(0., theta0);
    G4ThreeVector scattered(std::tan(thetaX), std::tan(thetaY), 1.);
    scattered = scattered.unit();
    scattered.rotateUz(direction);
    change->ProposeMomentumDirection(scattered);
    fDisplacement.set(0., 0., 0.);
    if (gDisplace) {
      fDisplacement.set(tPathLength * thetaX / std::sqrt(3.), tPathLength * thetaY / std::sqrt(3.),
                        0.);
      fDisplacement.rotateUz(direction);
    }
    return fDisplacement;
  }

 private:
  static double BetaCP(const G4ParticleDefinition* p, double energy) {
    const double mass = p->GetPDGMass();
    return energy * (energy + 2. * mass) / (energy + mass);
  }
  G4ParticleChangeForMSC* change = nullptr;
};

class TestMsc : public G4VMultipleScattering {
 public:
  TestMsc() : G4VMultipleScattering("msc") { SetProcessSubType(10); }
  G4bool IsApplicable(const G4ParticleDefinition& p) override {
    return std::abs(p.GetPDGCharge()) > 0.;
  }

 protected:
  void InitialiseProcess(const G4ParticleDefinition*) override {
    auto* model = new HighlandTestModel;
    model->SetLowEnergyLimit(10. * eV);
    model->SetHighEnergyLimit(100. * TeV);
    AddEmModel(1, model);
  }
};

class TestMscPhysics : public G4VPhysicsConstructor {
 public:
  TestMscPhysics() : G4VPhysicsConstructor("TestMsc") {}
  void ConstructParticle() override {}
  void ConstructProcess() override {
    G4PhysicsListHelper* helper = G4PhysicsListHelper::GetPhysicsListHelper();
    // The test model replaces the standard physics's multiple scattering of e+-.
    for (G4ParticleDefinition* particle :
         {static_cast<G4ParticleDefinition*>(G4Electron::Definition()),
          static_cast<G4ParticleDefinition*>(G4Positron::Definition())}) {
      G4ProcessManager* manager = particle->GetProcessManager();
      manager->RemoveProcess(manager->GetProcess("msc"));
      helper->RegisterProcess(new TestMsc, particle);
    }
    helper->RegisterProcess(new G4StepLimiter, G4Positron::Definition());
  }
};

class MscFramework : public ::testing::Test {
 protected:
  void SetUp() override {
    emtest::Initialise(new TestMscPhysics);
    gDisplace = false;
  }
  void TearDown() override { emtest::OnStep(nullptr); }
};

// 69.8 MeV/c e+ through 0.5 mm of aluminium (the first 0.5 mm from a quarter into the cube,
// in steps of at most 10 um): the steps' variances add to (13.6 MeV / beta c p)^2 t / X0, t the
// true path to where theta_x is taken, theta_x rms 14.7 mrad; +-4% with 4000 positrons
// (statistical error 1.1%), from the core |theta_x| < 5 times the expectation. The true path
// exceeds the depth by less than 1% plus a step.
TEST_F(MscFramework, DeflectionsOfTheStepsAddUp) {
  const double thickness = 0.5 * mm;
  std::vector<double> thetas;
  double pathSum = 0.;
  double path = 0.;
  bool done = false;
  const G4Material* aluminium = emtest::Material("G4_Al");
  G4LogicalVolume* cube = G4LogicalVolumeStore::GetInstance()->GetVolume("G4_Al");
  G4UserLimits limits(0.01 * mm);
  cube->SetUserLimits(&limits);
  const double start = 0.5 * emtest::HalfBox();
  emtest::OnStep([&](const G4Step& step) {
    const G4Track* track = step.GetTrack();
    if (track->GetParentID() != 0) return;
    if (track->GetCurrentStepNumber() == 1) {
      path = 0.;
      done = false;
    }
    if (done) return;
    path += step.GetStepLength();
    const double depth = step.GetPostStepPoint()->GetPosition().z() + start;
    if (depth >= thickness) {
      const G4ThreeVector& d = step.GetPostStepPoint()->GetMomentumDirection();
      thetas.push_back(std::atan2(d.x(), d.z()));
      pathSum += path;
      done = true;
      // The rest of the cube in 10 um steps would only cost time.
      step.GetTrack()->SetTrackStatus(fStopAndKill);
    }
  });
  const double momentum = 69.8 * MeV;
  const double mass = G4Positron::Definition()->GetPDGMass();
  const double energy = std::sqrt(momentum * momentum + mass * mass) - mass;
  CLHEP::HepRandom::setTheSeed(31);
  emtest::Shoot(G4Positron::Definition(), energy, "G4_Al", 4000);
  cube->SetUserLimits(nullptr);
  // A few positrons annihilate in flight on the way (about 3 in 10^4).
  ASSERT_GT(thetas.size(), 3990u);
  const double meanPath = pathSum / static_cast<double>(thetas.size());
  EXPECT_GT(meanPath, thickness);
  EXPECT_LT(meanPath, 1.01 * thickness + 0.01 * mm);
  const double beta = momentum / (energy + mass);
  const double expected =
      13.6 * MeV / (beta * momentum) * std::sqrt(meanPath / aluminium->GetRadlen());
  double sum2 = 0.;
  int n = 0;
  for (double theta : thetas) {
    if (std::abs(theta) > 5. * expected) continue;
    sum2 += theta * theta;
    ++n;
  }
  EXPECT_GT(n, 3970);
  EXPECT_NEAR(std::sqrt(sum2 / n), expected, 0.04 * expected);
}

// Displacements are kept within the safety: no step inside the silicon cube ends outside it.
// The first step after 1 MeV electrons enter the cube is limited by the range factor:
// at most 0.04 max(range, lambda_1) (the safety on the face is zero).
TEST_F(MscFramework, DisplacementsStayInsideAndEntryStepsAreShort) {
  gDisplace = true;
  double worstOutside = -1.;
  double firstStep = 0.;
  bool entered = false;
  const double half = emtest::HalfBox();
  emtest::OnStep([&](const G4Step& step) {
    const G4StepPoint* pre = step.GetPreStepPoint();
    if (pre->GetPhysicalVolume() == nullptr || pre->GetPhysicalVolume()->GetName() != "G4_Si") {
      return;
    }
    if (step.GetTrack()->GetParentID() == 0 && !entered) {
      firstStep = std::max(firstStep, step.GetStepLength());
      entered = true;
    }
    if (step.GetPostStepPoint()->GetStepStatus() == fGeomBoundary) return;
    const G4ThreeVector local = step.GetPreStepPoint()
                                    ->GetTouchableHandle()
                                    ->GetHistory()
                                    ->GetTopTransform()
                                    .TransformPoint(step.GetPostStepPoint()->GetPosition());
    const double outside =
        std::max({std::abs(local.x()), std::abs(local.y()), std::abs(local.z())}) - half;
    worstOutside = std::max(worstOutside, outside);
  });
  CLHEP::HepRandom::setTheSeed(32);
  for (int i = 0; i < 200; ++i) {
    entered = false;
    emtest::Shoot(G4Electron::Definition(), 1. * MeV, "G4_Si", 1, true);
  }
  EXPECT_LE(worstOutside, 1e-9 * mm);
  const G4ParticleDefinition* electron = G4Electron::Definition();
  const double range =
      G4LossTableManager::Instance()->GetRange(electron, 1. * MeV, emtest::Couple("G4_Si"));
  G4EmCalculator calculator;
  const double lambda =
      calculator.GetMeanFreePath(1. * MeV, electron, "msc", emtest::Material("G4_Si"));
  EXPECT_LE(firstStep, 0.04 * std::max(range, lambda) * (1. + 1e-9));
  EXPECT_GT(firstStep, 0.);
}

}  // namespace
