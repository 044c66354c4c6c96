// The beam generator and its commands: where the rays start and with which momentum, which
// species fires, the wrap-around of the rays file, refused beam files and settings, the pile-up
// train, the correlated mode, the plain particle gun, and events reproduced from the engine.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "G4ApplicationState.hh"
#include "G4Electron.hh"
#include "G4Event.hh"
#include "G4ParticleTable.hh"
#include "G4PrimaryParticle.hh"
#include "G4PrimaryVertex.hh"
#include "G4RunManager.hh"
#include "G4StateManager.hh"
#include "G4SystemOfUnits.hh"
#include "G4UImanager.hh"
#include "PhysicsList.hh"
#include "PrimaryGeneratorAction.hh"
#include "Randomize.hh"
#include "TH1F.h"
#include "support/CoutCapture.hh"

namespace {

// One primary particle flattened with the position and start time of its vertex; a pile-up train
// yields several of these per event, one per arrival.
struct Primary {
  std::string particle;
  G4ThreeVector position;
  G4double time;
  G4ThreeVector direction;
  G4double kineticEnergy;

  // Every field is compared exactly, with no tolerance, so the reproduction test's EXPECT_EQ and
  // EXPECT_NE on vectors of these records hold only for bit-identical events.
  bool operator==(const Primary& o) const {
    return particle == o.particle && position == o.position && time == o.time &&
           direction == o.direction && kineticEnergy == o.kineticEnergy;
  }
};

// Each test gets a fresh run manager with PhysicsList and a fresh generator, so settings made by
// one test's commands do not reach another.
class GeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Whatever building the run manager and the generator prints goes into this capture and is
    // dropped with it.
    CoutCapture quiet;
    fRunManager = std::make_unique<G4RunManager>();
    fRunManager->SetUserInitialization(new PhysicsList);
    fGenerator = std::make_unique<PrimaryGeneratorAction>();
  }

  // Applies a command; returns the toolkit's code (0 when accepted) and keeps what it printed.
  int Apply(const std::string& command) {
    CoutCapture capture;
    const int code = G4UImanager::GetUIpointer()->ApplyCommand(command);
    // Standard output and error are joined so that a test can search for a refusal message
    // whichever stream carries it.
    fPrinted = capture.Out() + capture.Err();
    return code;
  }

  // Writes a file beside the test and returns its path.
  static std::string WriteFile(const std::string& suffix, const std::string& text) {
    // The name starts with the running test's name, so tests do not share files; within one test,
    // a repeated suffix overwrites the earlier file, as the wrap-around and refused-file tests
    // rely on.
    const std::string path =
        std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" + suffix;
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before any command reads it.
    std::ofstream(path) << text;
    return path;
  }

  // Runs GeneratePrimaries once on a fresh event and collects every particle of every vertex, in
  // order; this is how a pile-up train appears as several records.
  std::vector<Primary> Generate() {
    CoutCapture quiet;
    G4Event event(0);
    fGenerator->GeneratePrimaries(&event);
    std::vector<Primary> primaries;
    for (G4int i = 0; i < event.GetNumberOfPrimaryVertex(); ++i) {
      const G4PrimaryVertex* vertex = event.GetPrimaryVertex(i);
      // A vertex's particles form a singly linked list ending in nullptr.
      for (const G4PrimaryParticle* p = vertex->GetPrimary(); p != nullptr; p = p->GetNext()) {
        primaries.push_back({p->GetParticleDefinition()->GetParticleName(), vertex->GetPosition(),
                             vertex->GetT0(), p->GetMomentumDirection(), p->GetKineticEnergy()});
      }
    }
    return primaries;
  }

  Primary GenerateOne() {
    const std::vector<Primary> primaries = Generate();
    EXPECT_EQ(primaries.size(), 1u);
    // A default Primary on an empty event lets the caller go on after the failure recorded above.
    return primaries.empty() ? Primary{} : primaries.front();
  }

  // T = sqrt(m^2 + p^2) - m; for example an e- at p = 71.952804 MeV/c gives about 71.444 MeV.
  static G4double KineticEnergy(const char* particle, G4double momentum) {
    const G4double mass = G4ParticleTable::GetParticleTable()->FindParticle(particle)->GetPDGMass();
    return std::sqrt(mass * mass + momentum * momentum) - mass;
  }

  std::unique_ptr<G4RunManager> fRunManager;
  std::unique_ptr<PrimaryGeneratorAction> fGenerator;
  std::string fPrinted;
};

TEST_F(GeneratorTest, RaysStartOnTheStartPlaneWithTheScaledMomentum) {
  // As the expectations below show, a record reads x [cm], x' [mrad], y [cm], y' [mrad], P
  // [GeV/c], after its first number; 0.07 GeV/c times 1.0278972 gives the 71.952804 MeV/c below.
  ASSERT_EQ(Apply("/beam/raysFile " + WriteFile("rays.dat", "1 0 0 0 0.07\n2 10 -0.5 0 0.07\n")),
            0);
  // x = 1 cm on the axis: (10, 0, -600) mm along z, P = 0.07 GeV/c x 1.0278972.
  const G4double momentum = 71.952804 * MeV;
  const Primary axial = GenerateOne();
  EXPECT_EQ(axial.particle, "e-");
  EXPECT_EQ(axial.time, 0.);
  // Every ray starts on the plane z = -600 mm.
  EXPECT_NEAR((axial.position - G4ThreeVector(10., 0., -600.)).mag(), 0., 1e-12);
  EXPECT_NEAR((axial.direction - G4ThreeVector(0., 0., 1.)).mag(), 0., 1e-15);
  // The e+ is used for the e- only because the two masses are equal.
  EXPECT_NEAR(axial.kineticEnergy, KineticEnergy("e+", momentum), 1e-6 * MeV);

  // 10 mrad to the side: carried back by 600 mm sin(0.01) / cos(0.01) = 6.0002 mm.
  const Primary tilted = GenerateOne();
  // The start is traced back from x = 20 mm against the direction (sin 0.01, 0, cos 0.01) to the
  // start plane.
  EXPECT_NEAR(tilted.position.x(), 20. - 6.0002, 1e-4);
  EXPECT_NEAR(tilted.position.y(), -5., 1e-12);
  EXPECT_NEAR((tilted.direction - G4ThreeVector(std::sin(0.01), 0., std::cos(0.01))).mag(), 0.,
              1e-15);
}

TEST_F(GeneratorTest, RaysFileWrapsToItsFirstRayWhateverItsLastLine) {
  // The same three rays, ending with a newline, without one, and split across lines with a blank
  // line after; all three must read as the same records.
  const char* files[] = {"1 0 0 0 0.07\n2 0 0 0 0.07\n3 0 0 0 0.07\n",
                         "1 0 0 0 0.07\n2 0 0 0 0.07\n3 0 0 0 0.07",
                         "1 0 0\n0 0.07 2 0\n0 0 0.07 3 0 0 0 0.07\n\n"};
  for (const char* text : files) {
    SCOPED_TRACE(text);
    ASSERT_EQ(Apply("/beam/raysFile " + WriteFile("rays.dat", text)), 0);
    // Seven events run past the end of the file twice and must restart at ray 1 each time.
    for (const G4double x : {10., 20., 30., 10., 20., 30., 10.}) {
      EXPECT_NEAR(GenerateOne().position.x(), x, 1e-12);
    }
  }
  // Skipping counts from the next ray and wraps like the events do: after ray 1, skipping 7 of 3
  // rays leaves ray 3 next.
  ASSERT_EQ(Apply("/beam/skipRays 7"), 0);
  EXPECT_NEAR(GenerateOne().position.x(), 30., 1e-12);
  // A negative count is refused with a nonzero code.
  EXPECT_NE(Apply("/beam/skipRays -1"), 0);
}

TEST_F(GeneratorTest, UnreadableBeamFilesAreRefusedAndTheFileInUseKept) {
  const std::string good = WriteFile("good.dat", "1 0 0 0 0.07\n");
  ASSERT_EQ(Apply("/beam/raysFile " + good), 0);
  // Kept so that every refusal can be checked to leave the beam data file as it was.
  const G4String data = fGenerator->GetBeamDataFile();
  struct Case {
    const char* path;  // nullptr: a file of the text below
    const char* text;
    const char* problem;
  };
  // The directory and /dev/zero can be named but are not regular files; each is refused with its
  // own message.
  std::filesystem::create_directories("a-directory");
  // Only the first sixteen zeros of the quoted field are matched.
  const std::string kLongField = "1 " + std::string(100000, '0') + " 0 0 0.07\n";
  const Case cases[] = {
      {"no-such-beam-file.dat", "", "Error opening input file no-such-beam-file.dat"},
      {"a-directory", "", "Error opening input file a-directory: not a regular file"},
      {"/dev/zero", "", "Error opening input file /dev/zero: not a regular file"},
      {nullptr, "", "holds no record of five numbers"},
      {nullptr, "1 0 0 0 0.07\n2 0 0", "the file ends inside record 2, after 3 of 5 numbers"},
      {nullptr, "1 0 0 0 0.07\n2 0 x 0 0.07\n", "field 3 of record 2 is 'x', not a finite number"},
      {nullptr, "1 0 0 0 nan\n", "field 5 of record 1 is 'nan', not a finite number"},
      {nullptr, "1 0 0 0 0.07abc\n", "field 5 of record 1 is '0.07abc'"},
      {nullptr, kLongField.c_str(), "field 2 of record 1 is '0000000000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    const std::string path = c.path != nullptr ? c.path : WriteFile("bad.dat", c.text);
    // Both file commands must refuse the same input with the same message.
    for (const char* command : {"/beam/raysFile ", "/beam/dataFile "}) {
      EXPECT_NE(Apply(command + path), 0);
      EXPECT_NE(fPrinted.find(c.problem), std::string::npos) << fPrinted;
    }
    EXPECT_EQ(fGenerator->GetRaysFile(), good);
    EXPECT_EQ(fGenerator->GetBeamDataFile(), data);
    // The kept rays file still fires its single ray at x = 10 mm.
    EXPECT_NEAR(GenerateOne().position.x(), 10., 1e-12);
  }
}

TEST_F(GeneratorTest, BeamParticleChoosesTheSpeciesThatFires) {
  ASSERT_EQ(Apply("/beam/raysFile " + WriteFile("rays.dat", "0 20 0 -10 0.07\n")), 0);
  const G4double momentum = 0.07 * GeV * 1.0278972;
  // Only the x and y components are compared, so z is left 0; the record's 20 and -10 mrad go
  // through a sine.
  const G4ThreeVector beamDirection(std::sin(0.02), std::sin(-0.01), 0.);
  for (const std::string_view name : PrimaryGeneratorAction::kSpeciesNames) {
    const std::string species(name);
    SCOPED_TRACE(species);
    ASSERT_EQ(Apply("/beam/particle " + species), 0);
    const Primary primary = GenerateOne();
    EXPECT_EQ(primary.particle, species);
    EXPECT_NEAR(primary.kineticEnergy, KineticEnergy(species.c_str(), momentum), 1e-9 * MeV);
    EXPECT_NEAR(primary.direction.x(), beamDirection.x(), 1e-15);
    EXPECT_NEAR(primary.direction.y(), beamDirection.y(), 1e-15);
  }
  // The refused name leaves the last species set, which this expectation requires to be proton.
  EXPECT_NE(Apply("/beam/particle geantino"), 0);
  EXPECT_EQ(fGenerator->GetBeamParticle()->GetParticleName(), "proton");

  // The default: an e-, and under pile-up a mu- train (at rate 0 the trigger alone, at time 0).
  ASSERT_EQ(Apply("/beam/particle default"), 0);
  // After default, the chosen particle is nullptr, as checked further down.
  EXPECT_EQ(GenerateOne().particle, "e-");
  ASSERT_EQ(Apply("/pileup/Active 1"), 0);
  ASSERT_EQ(Apply("/pileup/Rate 0"), 0);
  const Primary trigger = GenerateOne();
  EXPECT_EQ(trigger.particle, "mu-");
  EXPECT_EQ(trigger.time, 0.);
  // The mu+ stands in for the mu- only through its equal mass.
  EXPECT_NEAR(trigger.kineticEnergy, KineticEnergy("mu+", momentum), 1e-9 * MeV);
}

// The window must contain the trigger at time 0: Rate below 0, Tmin above 0 and Tmax below 0 are
// out of range; Rate is read per second and the times in ns.
TEST_F(GeneratorTest, PileupCommandsSetTheGeneratorAndRefuseAWindowWithoutTheTrigger) {
  ASSERT_EQ(Apply("/pileup/Rate 40000"), 0);
  EXPECT_DOUBLE_EQ(fGenerator->GetPileupRate(), 40000. / s);
  ASSERT_EQ(Apply("/pileup/Tmin -100"), 0);
  EXPECT_DOUBLE_EQ(fGenerator->GetPileupTmin(), -100. * ns);
  ASSERT_EQ(Apply("/pileup/Tmax 0"), 0);
  EXPECT_DOUBLE_EQ(fGenerator->GetPileupTmax(), 0.);
  ASSERT_EQ(Apply("/pileup/Active true"), 0);
  EXPECT_TRUE(fGenerator->GetPileupActive());

  for (const char* refused : {"/pileup/Rate -1", "/pileup/Tmin 100", "/pileup/Tmax -1"}) {
    EXPECT_NE(Apply(refused), 0) << refused;
    EXPECT_NE(fPrinted.find("out of range"), std::string::npos) << fPrinted;
  }
  EXPECT_DOUBLE_EQ(fGenerator->GetPileupRate(), 40000. / s);
  EXPECT_DOUBLE_EQ(fGenerator->GetPileupTmin(), -100. * ns);
  EXPECT_DOUBLE_EQ(fGenerator->GetPileupTmax(), 0.);

  // While a run is in progress every generator command is refused.
  G4StateManager::GetStateManager()->SetNewState(G4State_GeomClosed);
  // GeomClosed stands for a run in progress; each command is refused and, as checked after Idle is
  // restored, none of them changes a setting.
  for (const char* command : {"/pileup/Rate 1000", "/pileup/Active 0", "/beam/FromData 1",
                              "/beam/particle pi+", "/generator/select particleGun"}) {
    EXPECT_NE(Apply(command), 0) << command;
  }
  G4StateManager::GetStateManager()->SetNewState(G4State_Idle);
  EXPECT_DOUBLE_EQ(fGenerator->GetPileupRate(), 40000. / s);
  EXPECT_TRUE(fGenerator->GetPileupActive());
  EXPECT_FALSE(fGenerator->GetFromData());
  EXPECT_EQ(fGenerator->GetBeamParticle(), nullptr);
  EXPECT_FALSE(fGenerator->GetUseParticleGun());
}

TEST_F(GeneratorTest, PileUpTrainSharesTheRayAndHoldsAtMostSixParticles) {
  ASSERT_EQ(Apply("/pileup/Active 1"), 0);
  // With the window's lower end at -8000 ns, 0.02 per ns times 8000 ns gives the 160; the 500 ns
  // above the trigger give about 10 later arrivals.
  ASSERT_EQ(Apply("/pileup/Rate 2e7"), 0);  // 0.02 per ns: about 160 earlier arrivals in the window
  const std::vector<Primary> train = Generate();
  // More than six arrivals are available, so this count is the train's cap.
  ASSERT_EQ(train.size(), 6u);
  for (const Primary& primary : train) {
    EXPECT_EQ(primary.particle, "mu-");
    // Arrivals share the trigger's ray and differ only in time.
    EXPECT_EQ(primary.position, train[0].position);
    EXPECT_EQ(primary.direction, train[0].direction);
    EXPECT_EQ(primary.kineticEnergy, train[0].kineticEnergy);
  }
  // The trigger, the four most recent earlier arrivals backwards, and the last time accepted:
  // one of the about ten later arrivals before 500 ns.
  EXPECT_EQ(train[0].time, 0.);
  for (std::size_t i = 1; i < 5; ++i) {
    EXPECT_LT(train[i].time, train[i - 1].time);
  }
  EXPECT_GT(train[5].time, 0.);
  EXPECT_LT(train[5].time, 500. * ns);
}

TEST_F(GeneratorTest, CorrelatedModeBuildsTheBeamModelByItselfAndStartsOnItsDraw) {
  ASSERT_EQ(Apply("/beam/raysFile " + WriteFile("rays.dat", "1 0 0 0 0.07\n2 0 0 0 0.07\n")), 0);
  EXPECT_NEAR(GenerateOne().position.x(), 10., 1e-12);
  ASSERT_EQ(Apply("/beam/FromData 1"), 0);
  // Switching the mode on does not build the model; the first correlated event does.
  EXPECT_FALSE(fGenerator->GetBeamModel().IsPrepared());
  for (int event = 0; event < 20; ++event) {
    const Primary primary = GenerateOne();
    const BeamModel::Variables& v = fGenerator->GetBeamVariables();
    const G4double sz = std::sqrt(1. - v[BeamModel::kXPrime] * v[BeamModel::kXPrime] -
                                  v[BeamModel::kYPrime] * v[BeamModel::kYPrime]);
    // The drawn x and x' are in cm and radians; the start is carried back 600 mm along the unit
    // direction (x', y', sz).
    EXPECT_NEAR(primary.position.x(), 10. * v[BeamModel::kX] - 600. * v[BeamModel::kXPrime] / sz,
                1e-9);
    EXPECT_NEAR(primary.position.y(), 10. * v[BeamModel::kY] - 600. * v[BeamModel::kYPrime] / sz,
                1e-9);
    EXPECT_NEAR(primary.kineticEnergy, KineticEnergy("e-", v[BeamModel::kP] * 1.0278972 * GeV),
                1e-9 * MeV);
  }
  EXPECT_TRUE(fGenerator->GetBeamModel().IsPrepared());
  // The model is filled from all 5000 records of the default beam data file.
  EXPECT_EQ(fGenerator->GetBeamModel().GetHistogram(BeamModel::kP).GetEntries(), 5000.);

  // A new beam data file replaces the model at the next correlated event.
  std::string narrow;
  // 500 records whose fifth number, the momentum, is always 0.0721, so the model's momentum mean
  // must come out near it.
  for (int i = 0; i < 500; ++i) {
    narrow += std::to_string(0.01 * (i % 7 - 3)) + " " +
              std::to_string(0.003 * (i % 5 + i % 7 - 5)) + " 0.5 " +
              std::to_string(0.004 * (i % 3 + i % 11 - 6)) + " 0.0721\n";
  }
  ASSERT_EQ(Apply("/beam/dataFile " + WriteFile("data.dat", narrow)), 0);
  // Naming a new data file unprepares the model; the Generate below rebuilds it from the 500
  // records.
  EXPECT_FALSE(fGenerator->GetBeamModel().IsPrepared());
  Generate();
  EXPECT_EQ(fGenerator->GetBeamModel().GetHistogram(BeamModel::kP).GetEntries(), 500.);
  EXPECT_NEAR(fGenerator->GetBeamModel().GetMean(BeamModel::kP), 0.0721, 2e-5);

  // Back to ray-by-ray mode: the rays file goes on where it stopped.
  ASSERT_EQ(Apply("/beam/FromData 0"), 0);
  // Correlated events do not advance the rays file, so the next ray is ray 2 at x = 20 mm.
  EXPECT_NEAR(GenerateOne().position.x(), 20., 1e-12);
}

TEST_F(GeneratorTest, EventsAreReproducedFromTheSeedsAndFromASavedEngineStatus) {
  ASSERT_EQ(Apply("/beam/FromData 1"), 0);
  ASSERT_EQ(Apply("/pileup/Active 1"), 0);
  // Correlated beam and a pile-up train make each event draw many random numbers, so the
  // comparisons cover both.
  ASSERT_EQ(Apply("/pileup/Rate 1e6"), 0);
  auto events = [&] {
    std::vector<std::vector<Primary>> list;
    for (int i = 0; i < 20; ++i) {
      list.push_back(Generate());
    }
    return list;
  };
  ASSERT_EQ(Apply("/random/setSeeds 1234 5678"), 0);
  const auto seeded = events();
  ASSERT_EQ(Apply("/random/setSeeds 1234 5678"), 0);
  EXPECT_EQ(events(), seeded);

  const std::string status = "./" + WriteFile("engine.rndm", "");
  CLHEP::HepRandom::saveEngineStatus(status.c_str());
  const auto saved = events();
  // The engine has moved on past the seeded events, so the next twenty differ from them.
  EXPECT_NE(saved, seeded);
  ASSERT_EQ(Apply("/random/resetEngineFrom " + status), 0);
  EXPECT_EQ(events(), saved);
}

TEST_F(GeneratorTest, ParticleGunModeFiresWhatTheGunCommandsSet) {
  // The gun's starting state is a 100 MeV geantino at (0, 0, -600) mm.
  ASSERT_EQ(Apply("/generator/select particleGun"), 0);
  const Primary geantino = GenerateOne();
  EXPECT_EQ(geantino.particle, "geantino");
  EXPECT_EQ(geantino.position, G4ThreeVector(0., 0., -600.));
  EXPECT_EQ(geantino.kineticEnergy, 100. * MeV);
  ASSERT_EQ(Apply("/gun/particle proton"), 0);
  ASSERT_EQ(Apply("/gun/energy 5 MeV"), 0);
  const Primary proton = GenerateOne();
  EXPECT_EQ(proton.particle, "proton");
  EXPECT_EQ(proton.kineticEnergy, 5. * MeV);
  ASSERT_EQ(Apply("/generator/select beam"), 0);
  // Selecting beam again gives the default e- ray.
  EXPECT_EQ(GenerateOne().particle, "e-");
}

// Both beam files must be readable when the generator is built; the default directory can be
// changed through the environment.
TEST(GeneratorStartTest, UnreadableBeamFileAtStartIsFatal) {
  std::filesystem::create_directories("GeneratorStartTest");
  // Only three numbers: the rays file is readable but ends inside its first record.
  std::ofstream("GeneratorStartTest/rays.dat") << "1 2 3\n";
  const struct {
    const char* directory;
    const char* message;
  } cases[] = {
      {"no-such-directory", "no-such-directory/rays.dat.*issued by : Error opening input file"},
      {"GeneratorStartTest", "Beam001.*the file ends inside record 1, after 3 of 5 numbers"},
  };
  for (const auto& c : cases) {
    // setenv runs inside the death statement, so only the child process sees the changed
    // directory; each message is a regular expression matched against what the dying generator
    // printed.
    EXPECT_DEATH(
        {
          setenv(PrimaryGeneratorAction::kBeamDirectoryVariable, c.directory, 1);
          G4RunManager runManager;
          runManager.SetUserInitialization(new PhysicsList);
          PrimaryGeneratorAction generator;
        },
        c.message);
  }
}

}  // namespace
