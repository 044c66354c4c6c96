// The experiment's small processes and its physics constructor on their own: StepMax proposes
// its maximum step to charged particles only; MaxTimeCuts ends a neutron's step where its
// global time reaches the maximum and kills it there; ExtraPhysics gives charged particles the
// step limiter and the neutron the time cut; the physics commands set PhysicsOptions.

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "ExtraPhysics.hh"
#include "G4DynamicParticle.hh"
#include "G4Neutron.hh"
#include "G4ParticleTable.hh"
#include "G4Positron.hh"
#include "G4ProcessManager.hh"
#include "G4ProcessVector.hh"
#include "G4Step.hh"
#include "G4SystemOfUnits.hh"
#include "G4Track.hh"
#include "G4TransportationProcessType.hh"
#include "G4UIcommandStatus.hh"
#include "G4UImanager.hh"
#include "G4VParticleChange.hh"
#include "MaxTimeCuts.hh"
#include "PhysicsListMessenger.hh"
#include "PhysicsOptions.hh"
#include "StepMax.hh"
#include "particles/AllParticles.hh"
#include "support/CoutCapture.hh"

namespace {

// Defines all particles once for the whole suite, so each test can look particles up by name in
// the particle table. Tests that need process managers create them themselves.
class PhysicsProcessesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { DefineAllParticles(); }
};

TEST_F(PhysicsProcessesTest, StepMaxCapsTheStepsOfChargedParticles) {
  StepMax stepMax;
  EXPECT_EQ(stepMax.GetProcessName(), "StepMax");
  EXPECT_EQ(stepMax.GetProcessType(), fNotDefined);
  G4ParticleTable* table = G4ParticleTable::GetParticleTable();
  for (const char* charged : {"e+", "e-", "mu+", "pi-", "proton"}) {
    EXPECT_TRUE(stepMax.IsApplicable(*table->FindParticle(charged))) << charged;
  }
  for (const char* neutral : {"gamma", "neutron", "nu_e", "pi0"}) {
    EXPECT_FALSE(stepMax.IsApplicable(*table->FindParticle(neutral))) << neutral;
  }

  // A 5 MeV positron starting at time 0 at the origin serves as the track for both the length
  // query and the step action.
  G4Track track(new G4DynamicParticle(G4Positron::Definition(), G4ThreeVector(0, 0, 1), 5 * MeV),
                0.0, G4ThreeVector());
  // Not set, 0 or negative: no cap.
  for (const G4double step : {DBL_MAX, 2.5 * mm, 0.0, -1.0 * mm}) {
    // The first pass leaves the cap unset, so the default DBL_MAX is expected. Later passes set
    // 2.5 mm, then 0, then -1 mm. Because settings persist, the 0 pass shows that 0 removes the
    // earlier 2.5 mm cap rather than keeping it.
    if (step != DBL_MAX) stepMax.SetStepMax(step);
    // Starts as Forced so the check below shows that the query itself writes NotForced.
    G4ForceCondition condition = Forced;
    EXPECT_EQ(stepMax.PostStepGetPhysicalInteractionLength(track, 0.0, &condition),
              step > 0 ? step : DBL_MAX);
    EXPECT_EQ(condition, NotForced);
  }
  stepMax.SetStepMax(0.7 * mm);
  // The copy must keep the 0.7 mm cap and the process name.
  StepMax copy(stepMax);
  EXPECT_EQ(copy.GetStepMax(), 0.7 * mm);
  EXPECT_EQ(copy.GetProcessName(), "StepMax");

  G4Step step;
  // A default-constructed step is enough here. The action must leave the track alive, with no
  // secondaries and no local deposit.
  G4VParticleChange* change = stepMax.PostStepDoIt(track, step);
  EXPECT_EQ(change->GetTrackStatus(), fAlive);
  EXPECT_EQ(change->GetNumberOfSecondaries(), 0);
  EXPECT_EQ(change->GetLocalEnergyDeposit(), 0.0);
}

TEST_F(PhysicsProcessesTest, MaxTimeCutsKillsNeutronsAtTheMaximumTime) {
  MaxTimeCuts cut;
  EXPECT_EQ(cut.GetProcessName(), "MaxTimeCuts");
  EXPECT_EQ(cut.GetProcessType(), fGeneral);
  EXPECT_EQ(cut.GetProcessSubType(), NEUTRON_KILLER);
  EXPECT_EQ(cut.GetMaxTime(), 10 * microsecond);

  // 1 eV: 13.83 mm per microsecond.
  G4Track track(new G4DynamicParticle(G4Neutron::Definition(), G4ThreeVector(1, 0, 0), 1 * eV),
                9 * microsecond, G4ThreeVector());
  G4ForceCondition condition = Forced;
  // At 9 us, with the 10 us default maximum, 1 us remains. The proposed length is that 1 us times
  // the track velocity, so the step ends exactly where the time reaches the cut.
  EXPECT_NEAR(cut.PostStepGetPhysicalInteractionLength(track, 0.0, &condition),
              1 * microsecond * track.GetVelocity(), 1e-9 * mm);
  EXPECT_EQ(condition, NotForced);
  // At the maximum itself the proposed length drops to zero, so the kill happens at once.
  track.SetGlobalTime(10 * microsecond);
  EXPECT_EQ(cut.PostStepGetPhysicalInteractionLength(track, 0.0, &condition), 0.0);

  G4Step step;
  // The track is stopped and killed, and none of its energy is deposited locally.
  G4VParticleChange* change = cut.PostStepDoIt(track, step);
  EXPECT_EQ(change->GetTrackStatus(), fStopAndKill);
  EXPECT_EQ(change->GetLocalEnergyDeposit(), 0.0);

  CoutCapture capture;
  // A zero maximum is refused with a message on standard output, and the previous 10 us stays. A
  // positive value is taken as given.
  cut.SetMaxTime(0.0);
  EXPECT_EQ(cut.GetMaxTime(), 10 * microsecond);
  EXPECT_NE(capture.Out().find("maximum time 0 ns refused"), std::string::npos) << capture.Out();
  cut.SetMaxTime(3 * microsecond);
  EXPECT_EQ(cut.GetMaxTime(), 3 * microsecond);
}

// Gives every particle a fresh, empty process manager.
void GiveEveryParticleAProcessManager() {
  G4ParticleTable::G4PTblDicIterator* particles =
      G4ParticleTable::GetParticleTable()->GetIterator();
  // reset puts the iterator before the first entry. Each call of the iterator advances it and
  // returns false after the last particle.
  particles->reset();
  while ((*particles)()) {
    // Any manager already set is replaced, so the process lists compared later hold only what the
    // test adds.
    particles->value()->SetProcessManager(new G4ProcessManager(particles->value()));
  }
}

// Returns the particle's process names in process-list order. The particle must be in the table
// and have a process manager.
std::vector<std::string> ProcessNames(const char* particle) {
  std::vector<std::string> names;
  const G4ProcessVector* processes = G4ParticleTable::GetParticleTable()
                                         ->FindParticle(particle)
                                         ->GetProcessManager()
                                         ->GetProcessList();
  for (std::size_t i = 0; i < processes->size(); ++i) {
    names.push_back((*processes)[static_cast<G4int>(i)]->GetProcessName());
  }
  return names;
}

TEST_F(PhysicsProcessesTest, ExtraPhysicsLimitsChargedStepsAndCutsNeutronTimes) {
  // Fresh, empty managers first, so ExtraPhysics is the only source of processes and each list can
  // be compared exactly.
  GiveEveryParticleAProcessManager();
  ExtraPhysics extra;
  EXPECT_EQ(extra.GetPhysicsName(), "Extra");
  CoutCapture capture;
  extra.ConstructParticle();
  extra.ConstructProcess();
  // ConstructProcess announces itself with exactly one line on standard output, and the whole
  // text, newline included, is checked.
  EXPECT_EQ(capture.Out(), "ExtraPhysics:: Add Extra Physics Processes\n");

  using Names = std::vector<std::string>;
  // Charged particles, the charged geantino included, get only "Step Limit", not StepMax. Neutral
  // particles get nothing, and the neutron gets only the time cut.
  for (const char* charged : {"e+", "mu-", "pi+", "proton", "chargedgeantino"}) {
    EXPECT_EQ(ProcessNames(charged), Names{"Step Limit"}) << charged;
  }
  for (const char* neutral : {"gamma", "pi0", "nu_mu", "geantino"}) {
    EXPECT_EQ(ProcessNames(neutral), Names{}) << neutral;
  }
  EXPECT_EQ(ProcessNames("neutron"), Names{"MaxTimeCuts"});

  // Post-step only, at ordering 1000.
  for (const auto& [particle, process] :
       {std::pair{"e-", "Step Limit"}, std::pair{"neutron", "MaxTimeCuts"}}) {
    G4ProcessManager* manager =
        G4ParticleTable::GetParticleTable()->FindParticle(particle)->GetProcessManager();
    G4VProcess* p = manager->GetProcess(process);
    // Each process is active only after a step, at ordering 1000. Its at-rest and along-step slots
    // are inactive.
    EXPECT_EQ(manager->GetProcessOrdering(p, idxPostStep), 1000) << particle;
    EXPECT_EQ(manager->GetProcessOrdering(p, idxAtRest), ordInActive) << particle;
    EXPECT_EQ(manager->GetProcessOrdering(p, idxAlongStep), ordInActive) << particle;
  }
}

TEST_F(PhysicsProcessesTest, ExtraPhysicsNeedsAProcessManagerForEveryParticle) {
  GiveEveryParticleAProcessManager();
  ExtraPhysics extra;
  // EXPECT_DEATH runs the block in a child process, so removing the positron's manager there does
  // not affect later tests. The error must name the method and then the particle, whose name runs
  // directly into the following text.
  EXPECT_DEATH(
      {
        G4Positron::Definition()->SetProcessManager(nullptr);
        extra.ConstructProcess();
      },
      "ExtraPhysics::ConstructProcess\\(\\)(.|\n)*Particle e\\+without a Process Manager");
}

TEST_F(PhysicsProcessesTest, PhysicsCommandsSetTheOptions) {
  // The commands applied below reach these options through the messenger, so the defaults are
  // checked before any command runs.
  PhysicsOptions options;
  PhysicsListMessenger messenger(&options);
  EXPECT_EQ(options.GetStepMax(), DBL_MAX);
  EXPECT_EQ(options.GetHeavyNeutrinoBR(), 0.0);
  EXPECT_EQ(options.GetRadiativePionBR(), PhysicsOptions::kDefaultRadiativePionBR);
  EXPECT_FALSE(options.GetRadiativeMuonCapture());
  EXPECT_EQ(options.GetNeutronMaxTime(), 10 * microsecond);

  G4UImanager* ui = G4UImanager::GetUIpointer();
  CoutCapture quiet;
  for (const char* command :
       {"/tarvo/physics/stepMax 1.5 mm", "/tarvo/physics/heavyNeutrinoBR 0.001",
        "/tarvo/physics/radiativePionBR 2e-5", "/tarvo/physics/radiativeMuonCapture",
        "/tarvo/physics/neutronTimeCut 4 us"}) {
    EXPECT_EQ(ui->ApplyCommand(command), fCommandSucceeded) << command;
  }
  EXPECT_DOUBLE_EQ(options.GetStepMax(), 1.5 * mm);
  EXPECT_DOUBLE_EQ(options.GetHeavyNeutrinoBR(), 0.001);
  EXPECT_DOUBLE_EQ(options.GetRadiativePionBR(), 2e-5);
  EXPECT_TRUE(options.GetRadiativeMuonCapture());
  EXPECT_DOUBLE_EQ(options.GetNeutronMaxTime(), 4 * microsecond);
  // radiativeMuonCapture with no value switches capture on; an explicit false switches it off
  // again.
  EXPECT_EQ(ui->ApplyCommand("/tarvo/physics/radiativeMuonCapture false"), fCommandSucceeded);
  EXPECT_FALSE(options.GetRadiativeMuonCapture());

  // Values out of range are refused and change nothing (the status carries the failing
  // parameter in its last two digits).
  for (const char* command :
       {"/tarvo/physics/stepMax 0 mm", "/tarvo/physics/stepMax -2 cm",
        "/tarvo/physics/heavyNeutrinoBR 1.5", "/tarvo/physics/radiativePionBR -0.1",
        "/tarvo/physics/neutronTimeCut 0 ns"}) {
    // Dividing by 100 and multiplying back drops the parameter index, leaving the bare status to
    // compare. For example, fParameterOutOfRange plus an index of 1 becomes fParameterOutOfRange.
    EXPECT_EQ(ui->ApplyCommand(command) / 100 * 100, fParameterOutOfRange) << command;
  }
  // kg is not a length unit, so the unit parameter fails its candidate list rather than a range
  // check.
  EXPECT_EQ(ui->ApplyCommand("/tarvo/physics/stepMax 2 kg") / 100 * 100, fParameterOutOfCandidates);
  // After all the refused commands, the values from the earlier successful commands remain.
  EXPECT_DOUBLE_EQ(options.GetStepMax(), 1.5 * mm);
  EXPECT_DOUBLE_EQ(options.GetHeavyNeutrinoBR(), 0.001);
  EXPECT_DOUBLE_EQ(options.GetRadiativePionBR(), 2e-5);
  EXPECT_DOUBLE_EQ(options.GetNeutronMaxTime(), 4 * microsecond);
}

}  // namespace
