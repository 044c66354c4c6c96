// The truth recorded in the event tree on small runs through the full detector, with
// transportation and decay and, where muons must stop, a test-only energy loss: a pi+ at rest in
// the target decays where it stopped, the muon starts there at the same time with 4.12 MeV,
// stops, decays, and the positron starts where and when it decayed; stopped muons flag the volume
// they stop in; a muon crossing the foil is seen in each slice; a run replayed from the saved
// engine status is identical. Last, the checks that wait for detsim's electromagnetic physics.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"
#include "RunAction.hh"
#include "TH1.h"
#include "TruthRunFixture.hh"

namespace {

// PDG 2024 masses.
const double kPionMass = 139.57039 * MeV;
const double kMuonMass = 105.6583755 * MeV;
const double kElectronMass = 0.51099895 * MeV;
// Momentum and kinetic energy of the muon of pi+ -> mu+ nu at rest.
const double kMuonMomentum = (kPionMass * kPionMass - kMuonMass * kMuonMass) / (2. * kPionMass);
const double kMuonKinetic = std::hypot(kMuonMomentum, kMuonMass) - kMuonMass;

// A pi+ at rest in the target, off the axes.
const std::vector<std::string> kStoppedPion = {"/gun/particle pi+", "/gun/energy 0",
                                               "/gun/position 1 2 0.5 mm"};

using TruthRunTest = TruthRunFixture;

G4ThreeVector Vector(const std::vector<double>& v) {
  return {v[0], v[1], v[2]};
}

double Entries(OutputFile& file, const char* histogram) {
  return file.File().Get<TH1>(histogram)->GetEntries();
}

TEST_F(TruthRunTest, StoppedPionDecaysWhereItStoppedAndTheMuonStartsThereAndThen) {
  Start();
  const int events = 500;
  auto file = Run(kStoppedPion, events);
  const auto piStartX = file->Column("PiStartX");
  const auto piStartP = file->Column("PiStartP");
  const auto piDecayX = file->Column("PiDecayX");
  const auto piDecayP = file->Column("PiDecayP");
  const auto muStartX = file->Column("MuStartX");
  const auto muStartP = file->Column("MuStartP");
  ASSERT_EQ(piStartX.size(), static_cast<std::size_t>(events));
  double decayTime = 0.;
  int muons = 0;
  for (int i = 0; i < events; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(piStartX[i], (std::vector<double>{1., 2., 0.5, 0.}));
    EXPECT_EQ(piStartP[i], (std::vector<double>{0., 0., 0., kPionMass}));
    EXPECT_EQ(Vector(piDecayX[i]), G4ThreeVector(1., 2., 0.5));
    EXPECT_EQ(piDecayP[i], (std::vector<double>{0., 0., 0., kPionMass}));
    decayTime += piDecayX[i][3];
    if (muStartX[i][3] == RunAction::kCleared) continue;  // pi+ -> e+ nu, 1.2e-4 of decays
    ++muons;
    EXPECT_EQ(muStartX[i], piDecayX[i]);
    EXPECT_NEAR(muStartP[i][3] - kMuonMass, kMuonKinetic, 1e-9 * MeV);
    EXPECT_NEAR(Vector(muStartP[i]).mag(), kMuonMomentum, 1e-9 * MeV);
  }
  EXPECT_GE(muons, events - 2);
  // PDG 2024: tau(pi+) = 26.033 ns; 4 standard errors of the mean of 500 decays is 4.7 ns.
  EXPECT_NEAR(decayTime / events, 26.033 * ns, 4. * 26.033 * ns / std::sqrt(events));
  // Every pion stopped in the target off the axes, so the stop histograms hold every event.
  EXPECT_EQ(Entries(*file, "pionStopR"), events);
  EXPECT_EQ(Entries(*file, "muonStartPZP"), muons);
  EXPECT_NEAR(file->File().Get<TH1>("pionStopR")->GetMean(), std::hypot(1., 2.) / 10., 1e-12);
  EXPECT_EQ(Entries(*file, "pionStartR"), events);
  EXPECT_EQ(Entries(*file, "pionStartPRP"), 0.);  // no momentum at the start: no ratio
}

TEST_F(TruthRunTest, StoppedMuonDecaysWhereItStoppedAndThePositronStartsThereAndThen) {
  // 10 MeV/mm stops the 4.12 MeV muon within 0.42 mm, inside the target.
  Start({10. * MeV / mm});
  const int events = 300;
  auto file = Run(kStoppedPion, events);
  const auto muStartX = file->Column("MuStartX");
  const auto muStopX = file->Column("MuStopX");
  const auto muStopP = file->Column("MuStopP");
  const auto muDecayX = file->Column("MuDecayX");
  const auto poStartX = file->Column("PoStartX");
  const auto poStartP = file->Column("PoStartP");
  const auto poStopX = file->Column("PoStopX");
  const auto muETG = file->Column("MuETG");
  const auto flags = {file->Column("MuStopZr"), file->Column("MuStopT1"), file->Column("MuStopS3"),
                      file->Column("MuStopAfterZr")};
  const double maximum = (kMuonMass * kMuonMass + kElectronMass * kElectronMass) / (2. * kMuonMass);
  double lifetime = 0.;
  int muons = 0;
  for (int i = 0; i < events; ++i) {
    SCOPED_TRACE(i);
    if (muStartX[i][3] == RunAction::kCleared) continue;
    ++muons;
    EXPECT_GT(muStopX[i][3], muStartX[i][3]);
    EXPECT_NEAR((Vector(muStopX[i]) - Vector(muStartX[i])).mag(), kMuonKinetic / (10. * MeV / mm),
                1e-9 * mm);
    EXPECT_EQ(muStopP[i], (std::vector<double>{0., 0., 0., kMuonMass}));
    EXPECT_EQ(Vector(muDecayX[i]), Vector(muStopX[i]));
    EXPECT_GE(muDecayX[i][3], muStopX[i][3]);
    lifetime += muDecayX[i][3] - muStopX[i][3];
    EXPECT_EQ(poStartX[i], muDecayX[i]);
    EXPECT_LE(poStartP[i][3], maximum);
    EXPECT_LT(poStartP[i][3], 52.83 * MeV);
    EXPECT_GT(poStartP[i][3], kElectronMass);
    EXPECT_NEAR(muETG[i][0], kMuonKinetic, 1e-6 * MeV);
    for (const auto& flag : flags) EXPECT_EQ(flag[i][0], 0.);
    // Without interactions the positron flies straight out of the world at nearly c.
    const G4ThreeVector exit = Vector(poStopX[i]);
    EXPECT_NEAR(std::max({std::fabs(exit.x()) / 500., std::fabs(exit.y()) / 500.,
                          std::fabs(exit.z()) / 1500.}),
                1., 1e-9);
    const double beta = Vector(poStartP[i]).mag() / poStartP[i][3];
    EXPECT_NEAR(poStopX[i][3] - poStartX[i][3],
                (exit - Vector(poStartX[i])).mag() / (beta * c_light), 1e-6 * ns);
  }
  ASSERT_GE(muons, events - 2);
  // PDG 2024: tau(mu) = 2196.98 ns; 4 standard errors of the mean of 300 decays is 507 ns.
  EXPECT_NEAR(lifetime / muons, 2196.98 * ns, 4. * 2196.98 * ns / std::sqrt(muons));
}

TEST_F(TruthRunTest, PositronsReachT1AndT2WhereTheirStraightLinesDo) {
  Start({10. * MeV / mm});
  const int events = 300;
  auto file = Run(kStoppedPion, events);
  const auto poStartX = file->Column("PoStartX");
  const auto poStartP = file->Column("PoStartP");
  // Without interactions a positron crosses T1 (a square of half-side 40 mm turned by 45
  // degrees, |x| + |y| < 56.57 mm, front face at z = 18.4 mm) and T2 (radius 171.45 mm, front
  // face at z = 68.8804 mm) where its line from the start does; 0.5 mm spares the grazing ones.
  int surelyT1 = 0, maybeT1 = 0, surelyT2 = 0, maybeT2 = 0;
  for (int i = 0; i < events; ++i) {
    const G4ThreeVector start = Vector(poStartX[i]);
    const G4ThreeVector direction = Vector(poStartP[i]).unit();
    if (poStartX[i][3] == RunAction::kCleared || direction.z() <= 0.) continue;
    const G4ThreeVector atT1 = start + (18.4 - start.z()) / direction.z() * direction;
    const G4ThreeVector atT2 = start + (68.8804 - start.z()) / direction.z() * direction;
    const double diamond = std::fabs(atT1.x()) + std::fabs(atT1.y());
    surelyT1 += diamond < 40. * std::sqrt(2.) - 0.5;
    maybeT1 += diamond < 40. * std::sqrt(2.) + 0.5;
    surelyT2 += atT2.perp() < 171.45 - 0.5;
    maybeT2 += atT2.perp() < 171.45 + 0.5;
  }
  const double semiTriggered = Entries(*file, "positronT1Z");
  const double triggered = Entries(*file, "positronT3Z");
  EXPECT_GE(semiTriggered, surelyT1);
  EXPECT_LE(semiTriggered, maybeT1);
  EXPECT_GE(triggered, surelyT2);
  EXPECT_LE(triggered, maybeT2);
  EXPECT_GT(surelyT2, 20);
  // Straight lines meet the counters where the extrapolation from the start says, at the front.
  for (const char* histogram :
       {"positronT1DifferenceR", "positronT1DifferencePZP", "triggeredPositronT3DifferenceR",
        "triggeredPositronT3DifferencePZP"}) {
    EXPECT_NEAR(file->File().Get<TH1>(histogram)->GetMean(), 0., 1e-9) << histogram;
  }
  EXPECT_NEAR(file->File().Get<TH1>("positronT1Z")->GetMean(), 1.84, 1e-9);
  EXPECT_EQ(Entries(*file, "triggeredPositronStartZ"), triggered);
  EXPECT_EQ(Entries(*file, "positronT3dEdXvPathLength"), triggered);
}

TEST_F(TruthRunTest, MuonsAtRestFlagTheVolumeTheyStopIn) {
  Start();
  const struct {
    const char* position;
    std::vector<double> flags;  // MuStopZr, MuStopT1, MuStopS3, MuStopAfterZr
  } cases[] = {
      {"1 2 0.5", {0, 0, 0, 0}},      // target
      {"1 2 -30.02", {0, 0, 0, 0}},   // B2
      {"1 2 12.0825", {0, 0, 1, 0}},  // third silicon plane
      {"1 2 19.92", {0, 1, 0, 0}},    // T1
      {"1 2 23.44", {1, 0, 0, 0}},    // the foil, in its third slice
      {"1 2 72.18", {0, 0, 0, 1}},    // T2, downstream of the foil
      {"1 2 300", {0, 0, 0, 1}},      // NaI
  };
  const char* const flags[] = {"MuStopZr", "MuStopT1", "MuStopS3", "MuStopAfterZr"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    auto file = Run(
        {"/gun/particle mu+", "/gun/energy 0", std::string("/gun/position ") + c.position + " mm"},
        1);
    for (std::size_t i = 0; i < std::size(flags); ++i) {
      EXPECT_EQ(file->Leaf(flags[i], 0), c.flags[i]) << flags[i];
    }
    const auto start = file->Column("MuStartX")[0];
    EXPECT_EQ(file->Column("MuStopX")[0], start);
    EXPECT_EQ(Vector(file->Column("MuDecayX")[0]), Vector(start));
  }
  // The muon at rest in the foil is in its third slice only.
  OutputFile foil("out5.root");
  EXPECT_EQ(foil.Column("ZrThirdSliceX")[0],
            (std::vector<double>{1., 2., 23.44, RunAction::kCleared}));
  EXPECT_EQ(foil.Column("ZrThirdSliceP")[0], (std::vector<double>{0., 0., 0., 0.}));
  for (const char* other : {"ZrFirstSliceX", "ZrSecondSliceX", "ZrFourthSliceX", "ZrFifthSliceX"}) {
    EXPECT_EQ(foil.Column(other)[0][0], RunAction::kCleared) << other;
  }
}

TEST_F(TruthRunTest, PositronMomentumIsStoredWithItsCosineToTheMuonPolarisation) {
  Start();
  const int events = 50;
  auto file = Run(
      {"/gun/particle mu+", "/gun/energy 0", "/gun/position 1 2 0.5 mm", "/gun/polarization 0 0 1"},
      events);
  const auto polarization = file->Column("MuPolarization");
  const auto momentum = file->Column("EMomentum");
  const auto poStartP = file->Column("PoStartP");
  for (int i = 0; i < events; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(polarization[i], (std::vector<double>{0., 0., 1.}));
    const G4ThreeVector p = Vector(poStartP[i]);
    EXPECT_NEAR(momentum[i][0], p.z() / p.mag(), 1e-15);
    EXPECT_EQ(momentum[i][1], p.y());
    EXPECT_EQ(momentum[i][2], p.z());
  }
}

TEST_F(TruthRunTest, MuonCrossingTheFoilIsSeenEnteringEachSlice) {
  // 2 MeV/mm: the mu- enters the foil (23.315 to 23.565 mm) with 10 - 2.63 = 7.37 MeV and loses
  // 0.1 MeV per slice of 0.05 mm.
  Start({2. * MeV / mm});
  auto file = Run({"/gun/particle mu-", "/gun/energy 10 MeV", "/gun/position 1 2 22 mm",
                   "/gun/direction 0 0 1"},
                  1);
  const double front = 23.44 - 0.125;
  const char* const slices[] = {"ZrFirstSlice", "ZrSecondSlice", "ZrThirdSlice", "ZrFourthSlice",
                                "ZrFifthSlice"};
  const auto momentumOf = [](double kinetic) {
    return std::sqrt(kinetic * (kinetic + 2. * kMuonMass));
  };
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(slices[k]);
    const auto x = file->Column((std::string(slices[k]) + "X").c_str())[0];
    const auto p = file->Column((std::string(slices[k]) + "P").c_str())[0];
    EXPECT_NEAR(x[0], 1., 1e-12);
    EXPECT_NEAR(x[1], 2., 1e-12);
    EXPECT_NEAR(x[2], front + 0.05 * k, 1e-9);
    EXPECT_EQ(x[3], RunAction::kCleared);
    const double kinetic = 10. - 2. * (front + 0.05 * k - 22.);
    EXPECT_NEAR(p[3], kinetic, 1e-9);
    EXPECT_NEAR(p[2], momentumOf(kinetic), 1e-9);
    EXPECT_EQ(p[0], 0.);
  }
  EXPECT_NEAR(file->Leaf("ZrPreP", 0), momentumOf(10. - 2. * (front - 22.)), 1e-9);
  EXPECT_NEAR(file->Leaf("ZrPostP", 0), momentumOf(10. - 2. * (front + 0.25 - 22.)), 1e-9);
}

TEST_F(TruthRunTest, RestoringARunsEndOfRunStatusReproducesTheFollowingRunExactly) {
  // Muons stop and decay, and every charged particle leaves hits.
  Start({10. * MeV / mm, 0.01 * MeV / mm});
  Run(kStoppedPion, 20);
  std::filesystem::copy_file(RunAction::kEndOfRunStatusFile, "random/saved.rndm");
  auto following = Run({}, 20);
  auto replayed = Run({"/random/resetEngineFrom random/saved.rndm"}, 20);
  OutputFile first("out1.root");

  ASSERT_GT(following->Hits()->GetEntries(), 20);
  ASSERT_EQ(replayed->Hits()->GetEntries(), following->Hits()->GetEntries());
  for (long long row = 0; row < following->Hits()->GetEntries(); ++row) {
    ASSERT_EQ(replayed->Row(row), following->Row(row)) << "hits row " << row;
  }
  bool differsFromFirst = false;
  for (TObject* branch : *following->Tree()->GetListOfBranches()) {
    const char* name = branch->GetName();
    EXPECT_EQ(replayed->Column(name), following->Column(name)) << name;
    differsFromFirst = differsFromFirst || first.Column(name) != following->Column(name);
  }
  EXPECT_TRUE(differsFromFirst);
}

// The checks below run with detsim's own physics list.
TEST_F(TruthRunTest, WithIonisationTheMuonOfAStoppedPionStopsInTheTarget) {
  StartWithDetsimPhysics();
  const int events = 200;
  auto file = Run(kStoppedPion, events);
  const auto muStartX = file->Column("MuStartX");
  const auto muStopX = file->Column("MuStopX");
  const auto muDecayX = file->Column("MuDecayX");
  const auto muETG = file->Column("MuETG");
  double range = 0.;
  int muons = 0;
  for (int i = 0; i < events; ++i) {
    SCOPED_TRACE(i);
    if (muStartX[i][3] == RunAction::kCleared) continue;
    ++muons;
    ASSERT_NE(muStopX[i][3], RunAction::kCleared);
    range += (Vector(muStopX[i]) - Vector(muStartX[i])).mag();
    EXPECT_EQ(Vector(muDecayX[i]), Vector(muStopX[i]));
    // The whole kinetic energy stays in the target (the range is far below its 4 mm).
    EXPECT_NEAR(muETG[i][0], kMuonKinetic, 0.01 * MeV);
  }
  // CSDA range of a 4.12 MeV muon, scaled by mass from that of a 36.6 MeV proton (NIST PSTAR,
  // polystyrene, 1.45 g/cm2): 0.163 g/cm2, 1.58 mm of the 1.032 g/cm3 scintillator. Multiple
  // scattering makes the distance from the start a little shorter; 0.6 mm of tolerance.
  EXPECT_GT(range / muons, 1.0 * mm);
  EXPECT_LT(range / muons, 1.8 * mm);
}

TEST_F(TruthRunTest, WithElectromagneticPhysicsThePositronStopsAndShowersInTheCrystal) {
  StartWithDetsimPhysics();
  const int events = 200;
  auto file = Run({"/gun/particle mu+", "/gun/energy 0", "/gun/position 1 2 0.5 mm"}, events);
  const auto poStartX = file->Column("PoStartX");
  const auto poStopX = file->Column("PoStopX");
  const auto annihilations = {file->Column("AnnihilTg"), file->Column("AnnihilT1"),
                              file->Column("AnnihilT2")};
  int counted = 0;
  for (int i = 0; i < events; ++i) {
    ASSERT_GT(poStopX[i][3], poStartX[i][3]) << i;
    for (const auto& column : annihilations) counted += static_cast<int>(column[i][0]);
  }
  EXPECT_GT(counted, 0);
  // Positrons that reach T2 shower in the crystal: the NaI holds deposits, none above the
  // largest positron energy.
  TNtuple* hits = file->Hits();
  ASSERT_GT(file->File().Get<TH1>("positronT3R")->GetEntries(), 0.);
  double crystal = 0.;
  for (long long row = 0; row < hits->GetEntries(); ++row) {
    const std::vector<float> values = file->Row(row);
    if (values[7] > 78.4f) crystal += values[4];  // startZ in the crystal or its window
  }
  EXPECT_GT(crystal, 0.);
  EXPECT_LT(crystal, events * 52.83 * MeV);
}

}  // namespace
