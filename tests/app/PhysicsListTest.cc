// detsim's physics list in the full detector: the physics commands exist before
// /run/initialize; the decay tables (pi -> e nu at PDG 2024's 1.230e-4 of all decays, its
// radiative part included; the heavy-neutrino channel only when its branching ratio is set;
// the bias that sends every pi+ to e+ nu_e), the spin decay of the muons, the step cap and the
// radiative capture of mu- only when switched on; and /process/list, each name once.

#include <gsl/gsl_cdf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DetectorConstruction.hh"
#include "G4DecayTable.hh"
#include "G4Event.hh"
#include "G4MassiveNu.hh"
#include "G4MuonDecayChannelM.hh"
#include "G4MuonDecayChannelWithSpin.hh"
#include "G4MuonMinus.hh"
#include "G4MuonPlus.hh"
#include "G4ParticleGun.hh"
#include "G4ParticleTable.hh"
#include "G4PionMinus.hh"
#include "G4PionPlus.hh"
#include "G4PionRadiativeDecayChannelMine.hh"
#include "G4ProcessManager.hh"
#include "G4ProcessVector.hh"
#include "G4RunManager.hh"
#include "G4SystemOfUnits.hh"
#include "G4Track.hh"
#include "G4UIcommandTree.hh"
#include "G4UImanager.hh"
#include "G4UserStackingAction.hh"
#include "G4VPhysicalVolume.hh"
#include "G4VProcess.hh"
#include "G4VUserPrimaryGeneratorAction.hh"
#include "PhysicsList.hh"
#include "support/CoutCapture.hh"

namespace {

// PDG 2024: Gamma(pi -> e nu) / Gamma and the masses of pi+, mu+ and e+.
const G4double kPionToElectronBR = 1.230e-4;
const G4double kPionMass = 139.57039 * MeV;
const G4double kMuonMass = 105.6583755 * MeV;
const G4double kElectronMass = 0.51099895 * MeV;

G4int Apply(const std::string& command) {
  CoutCapture quiet;
  return G4UImanager::GetUIpointer()->ApplyCommand(command);
}

// One particle per event, set by the test.
class Gun : public G4VUserPrimaryGeneratorAction {
 public:
  void GeneratePrimaries(G4Event* event) override { gun.GeneratePrimaryVertex(event); }
  G4ParticleGun gun{1};
};

// Each secondary's name, creator, kinetic energy, volume, parent and event. Secondaries are killed
// at birth, but for the particle that is followed.
struct Secondary {
  std::string name;
  std::string creator;
  G4int creatorType;
  G4double kineticEnergy;
  std::string volume;
  G4int parentID;
  G4int event;
};

class RecordSecondaries : public G4UserStackingAction {
 public:
  G4ClassificationOfNewTrack ClassifyNewTrack(const G4Track* track) override {
    if (track->GetParentID() == 0) return fUrgent;
    const G4VProcess* creator = track->GetCreatorProcess();
    secondaries.push_back({track->GetDefinition()->GetParticleName(),
                           creator != nullptr ? creator->GetProcessName() : "",
                           creator != nullptr ? creator->GetProcessType() : -1,
                           track->GetKineticEnergy(), track->GetVolume()->GetName(),
                           track->GetParentID(), events});
    return track->GetDefinition()->GetParticleName() == follow ? fUrgent : fKill;
  }
  void PrepareNewEvent() override { ++events; }

  std::vector<Secondary> secondaries;
  G4int events = -1;
  std::string follow;
};

class PhysicsListTest : public ::testing::Test {
 protected:
  // The run manager with the full detector and the physics list; not initialised.
  void SetUp() override {
    CoutCapture quiet;
    runManager_ = new G4RunManager;
    runManager_->SetUserInitialization(new DetectorConstruction);
    runManager_->SetUserInitialization(new PhysicsList);
    gun_ = new Gun;
    recorder_ = new RecordSecondaries;
    runManager_->SetUserAction(gun_);
    runManager_->SetUserAction(recorder_);
  }

  static void Initialise() { ASSERT_EQ(Apply("/run/initialize"), 0); }

  void Shoot(G4ParticleDefinition* particle, G4double kineticEnergy, const G4ThreeVector& at,
             G4int events) {
    gun_->gun.SetParticleDefinition(particle);
    gun_->gun.SetParticleEnergy(kineticEnergy);
    gun_->gun.SetParticlePosition(at);
    gun_->gun.SetParticleMomentumDirection(G4ThreeVector(0, 0, 1));
    CoutCapture quiet;
    runManager_->BeamOn(events);
  }

  static std::vector<std::string> ProcessNames(G4ParticleDefinition* particle) {
    std::vector<std::string> names;
    const G4ProcessVector* processes = particle->GetProcessManager()->GetProcessList();
    for (std::size_t i = 0; i < processes->size(); ++i) {
      names.push_back((*processes)[static_cast<G4int>(i)]->GetProcessName());
    }
    return names;
  }

  static G4bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  }

  // The branching ratios of the particle's channels by their daughters, e.g. "e+ nu_e".
  static std::map<std::string, G4double> Channels(G4ParticleDefinition* particle) {
    std::map<std::string, G4double> channels;
    G4DecayTable* table = particle->GetDecayTable();
    for (G4int i = 0; i < table->entries(); ++i) {
      G4VDecayChannel* channel = table->GetDecayChannel(i);
      std::string daughters;
      for (G4int d = 0; d < channel->GetNumberOfDaughters(); ++d) {
        daughters += (d > 0 ? " " : "") + channel->GetDaughterName(d);
      }
      channels[daughters] = channel->GetBR();
    }
    return channels;
  }

  G4RunManager* runManager_ = nullptr;
  Gun* gun_ = nullptr;
  RecordSecondaries* recorder_ = nullptr;
};

TEST_F(PhysicsListTest, DefaultListHasTheExperimentsDecaysAndProcesses) {
  // The commands exist before the physics is built, each with its guidance.
  G4UIcommandTree* tree = G4UImanager::GetUIpointer()->GetTree();
  for (const char* command : {"stepMax", "heavyNeutrinoBR", "radiativePionBR",
                              "forcePionToElectron", "radiativeMuonCapture", "neutronTimeCut"}) {
    const G4UIcommand* found = tree->FindPath((std::string("/tarvo/physics/") + command).c_str());
    ASSERT_NE(found, nullptr) << command;
    EXPECT_GT(found->GetGuidanceEntries(), 0u) << command;
  }
  Initialise();

  const std::vector<std::string> muPlus = ProcessNames(G4MuonPlus::Definition());
  const std::vector<std::string> muMinus = ProcessNames(G4MuonMinus::Definition());
  for (const auto& names : {muPlus, muMinus}) {
    for (const char* name : {"Transportation", "DecayWithSpin", "StepMax", "Step Limit"}) {
      EXPECT_TRUE(Has(names, name)) << name;
    }
    EXPECT_FALSE(Has(names, "Decay"));
    EXPECT_FALSE(Has(names, "RadiativeMuonCapture"));
  }
  EXPECT_TRUE(Has(muMinus, "muMinusCaptureAtRest"));
  const std::vector<std::string> piPlus = ProcessNames(G4PionPlus::Definition());
  for (const char* name : {"Decay", "hadElastic", "pi+Inelastic", "StepMax", "Step Limit"}) {
    EXPECT_TRUE(Has(piPlus, name)) << name;
  }
  EXPECT_TRUE(Has(ProcessNames(G4MassiveNu::Definition()), "Decay"));
  EXPECT_TRUE(Has(ProcessNames(G4ParticleTable::GetParticleTable()->FindParticle("neutron")),
                  "MaxTimeCuts"));

  // mu+ and mu-: the Michel channel with spin and radiative corrections alone.
  for (G4ParticleDefinition* muon :
       {static_cast<G4ParticleDefinition*>(G4MuonPlus::Definition()),
        static_cast<G4ParticleDefinition*>(G4MuonMinus::Definition())}) {
    G4DecayTable* table = muon->GetDecayTable();
    ASSERT_EQ(table->entries(), 1);
    EXPECT_NE(dynamic_cast<G4MuonDecayChannelWithSpin*>(table->GetDecayChannel(0)), nullptr);
    EXPECT_EQ(table->GetDecayChannel(0)->GetBR(), 1.0);
  }
  // pi+ and pi-: e nu gamma takes its 1.0825e-5 from e nu.
  const std::map<std::string, G4double> piPlusChannels = Channels(G4PionPlus::Definition());
  ASSERT_EQ(piPlusChannels.size(), 3u);
  EXPECT_NEAR(piPlusChannels.at("mu+ nu_mu"), 1 - kPionToElectronBR, 1e-15);
  EXPECT_NEAR(piPlusChannels.at("e+ nu_e"), kPionToElectronBR - 1.0825e-5, 1e-15);
  EXPECT_NEAR(piPlusChannels.at("e+ gamma nu_e"), 1.0825e-5, 1e-15);
  const std::map<std::string, G4double> piMinusChannels = Channels(G4PionMinus::Definition());
  EXPECT_NEAR(piMinusChannels.at("e- anti_nu_e"), kPionToElectronBR - 1.0825e-5, 1e-15);
  EXPECT_NEAR(piMinusChannels.at("e- gamma anti_nu_e"), 1.0825e-5, 1e-15);

  // Counting channels: 10^7 pi+ decays hold 1230 +- 35 to e+ nu_e (with or without a photon).
  G4DecayTable* pions = G4PionPlus::Definition()->GetDecayTable();
  const G4int draws = 10000000;
  G4int toElectron = 0;
  for (G4int i = 0; i < draws; ++i) {
    if (pions->SelectADecayChannel()->GetDaughterName(0) == "e+") ++toElectron;
  }
  EXPECT_NEAR(toElectron, kPionToElectronBR * draws, 4 * std::sqrt(kPionToElectronBR * draws));

  // /process/list names every process once: the standard electromagnetic ones (those Geant4 11
  // names that the toolkit provides so far) and the expected others.
  CoutCapture capture;
  G4UImanager::GetUIpointer()->ApplyCommand("/process/list");
  std::istringstream words(capture.Out());
  std::multiset<std::string> listed;
  for (std::string line; std::getline(words, line);) {
    // Names are separated by two blanks; "Step Limit" holds one.
    for (std::size_t start = 0; start < line.size();) {
      const std::size_t from = line.find_first_not_of(' ', start);
      if (from == std::string::npos) break;
      const std::size_t to = line.find("  ", from);
      listed.insert(line.substr(from, to == std::string::npos ? std::string::npos : to - from));
      start = to;
    }
  }
  const std::set<std::string> electromagnetic = {
      "msc",   "eIoni",  "eBrem",     "annihil", "phot",       "compt",
      "conv",  "Rayl",   "muMsc",     "muIoni",  "muBrems",    "muPairProd",
      "hIoni", "hBrems", "hPairProd", "ionIoni", "CoulombScat"};
  for (const char* required : {"eIoni", "muIoni", "hIoni"}) {
    EXPECT_EQ(listed.count(required), 1u) << required;
  }
  std::multiset<std::string> others;
  for (const std::string& name : listed) {
    if (electromagnetic.count(name) == 0) {
      others.insert(name);
    } else {
      EXPECT_EQ(listed.count(name), 1u) << name;
    }
  }
  const std::multiset<std::string> expected = {"Transportation",
                                               "Decay",
                                               "DecayWithSpin",
                                               "photonNuclear",
                                               "hadElastic",
                                               "pi+Inelastic",
                                               "pi-Inelastic",
                                               "protonInelastic",
                                               "neutronInelastic",
                                               "nCapture",
                                               "muMinusCaptureAtRest",
                                               "hBertiniCaptureAtRest",
                                               "Step Limit",
                                               "MaxTimeCuts",
                                               "StepMax"};
  EXPECT_EQ(others, expected) << capture.Out();
}

TEST_F(PhysicsListTest, CommandsSetTheHeavyNeutrinoChannelTheBiasAndRadiativeCapture) {
  for (const char* command :
       {"/tarvo/physics/heavyNeutrinoBR 0.01", "/tarvo/physics/radiativePionBR 2e-4",
        "/tarvo/physics/forcePionToElectron true", "/tarvo/physics/radiativeMuonCapture"}) {
    ASSERT_EQ(Apply(command), 0) << command;
  }
  EXPECT_NE(Apply("/tarvo/physics/heavyNeutrinoBR 1.5"), 0);
  Initialise();

  G4DecayTable* muPlus = G4MuonPlus::Definition()->GetDecayTable();
  ASSERT_EQ(muPlus->entries(), 2);
  EXPECT_EQ(
      Channels(G4MuonPlus::Definition()),
      (std::map<std::string, G4double>{{"e+ nu_e anti_nu_mu", 0.99}, {"e+ nu_h nu_e", 0.01}}));
  EXPECT_NE(dynamic_cast<G4MuonDecayChannelM*>(muPlus->GetDecayChannel(1)), nullptr);
  EXPECT_EQ(G4MuonMinus::Definition()->GetDecayTable()->entries(), 1);
  // More radiative decays than pi -> e nu has: mu nu gives up the rest, e nu is closed, and the
  // bias leaves pi+ nothing but e+ nu_e gamma.
  EXPECT_EQ(Channels(G4PionPlus::Definition()),
            (std::map<std::string, G4double>{{"e+ gamma nu_e", 1.0}}));
  EXPECT_EQ(Channels(G4PionMinus::Definition()),
            (std::map<std::string, G4double>{{"mu- anti_nu_mu", 1 - 2e-4},
                                             {"e- gamma anti_nu_e", 2e-4}}));
  EXPECT_FALSE(Has(ProcessNames(G4MuonPlus::Definition()), "RadiativeMuonCapture"));
  ASSERT_TRUE(Has(ProcessNames(G4MuonMinus::Definition()), "RadiativeMuonCapture"));

  // mu- of 30 MeV/c (T = 4.18 MeV, mean free path 1.77 mm) from the middle of the foil "Zr"
  // (0.25 mm): those captured in flight in the foil become a photon of 3.643 MeV more than their
  // kinetic energy there; a muon that leaves the window 20-50 MeV/c elsewhere is replaced by a
  // mu- of its kinetic energy.
  const G4double mass = G4MuonMinus::Definition()->GetPDGMass();
  const G4double kinetic = std::sqrt(30 * MeV * 30 * MeV + mass * mass) - mass;
  const G4int events = 200;
  Shoot(G4MuonMinus::Definition(), kinetic, G4ThreeVector(0, 0, 23.44 * mm), events);
  G4int photons = 0;
  for (const Secondary& s : recorder_->secondaries) {
    if (s.creator != "RadiativeMuonCapture") continue;
    if (s.name == "gamma") {
      ++photons;
      EXPECT_EQ(s.volume, "Zr");
      EXPECT_GT(s.kineticEnergy, 3.643 * MeV);
      EXPECT_LE(s.kineticEnergy, kinetic + 3.643 * MeV);
    } else {
      EXPECT_EQ(s.name, "mu-");
      EXPECT_NE(s.volume, "Zr");
      EXPECT_LE(s.kineticEnergy, kinetic);
    }
  }
  EXPECT_GT(photons, events / 20);
}

TEST_F(PhysicsListTest, ForcedPionsDecayToPositronAndNeutrino) {
  ASSERT_EQ(Apply("/tarvo/physics/forcePionToElectron true"), 0);
  Initialise();
  // e+ nu_e and e+ nu_e gamma in their ratio: 8.80% radiative.
  const std::map<std::string, G4double> channels = Channels(G4PionPlus::Definition());
  ASSERT_EQ(channels.size(), 2u);
  const G4double radiativeShare = 1.0825e-5 / kPionToElectronBR;
  EXPECT_NEAR(channels.at("e+ gamma nu_e"), radiativeShare, 1e-15);
  EXPECT_NEAR(channels.at("e+ nu_e"), 1 - radiativeShare, 1e-15);
  EXPECT_EQ(Channels(G4PionMinus::Definition()).size(), 3u);

  // pi+ at rest in the target: every decay gives a positron, of the two-body line
  // T = (m_pi - m_e)^2 / 2 m_pi = 69.2751 MeV unless a photon shares the energy.
  const G4int events = 1000;
  Shoot(G4PionPlus::Definition(), 0.0, G4ThreeVector(), events);
  const G4double line = (kPionMass - kElectronMass) * (kPionMass - kElectronMass) / (2 * kPionMass);
  std::vector<G4int> positrons(events, 0), photons(events, 0);
  std::vector<G4double> positronEnergy(events, 0.0);
  for (const Secondary& s : recorder_->secondaries) {
    EXPECT_EQ(s.creator, "Decay");
    EXPECT_EQ(s.creatorType, fDecay);
    EXPECT_NE(s.name, "mu+");
    if (s.name == "e+") {
      ++positrons[s.event];
      positronEnergy[s.event] = s.kineticEnergy;
    }
    if (s.name == "gamma") ++photons[s.event];
  }
  EXPECT_EQ(std::count(positrons.begin(), positrons.end(), 1), events);
  for (G4int event = 0; event < events; ++event) {
    if (photons[event] == 0) {
      EXPECT_NEAR(positronEnergy[event], line, 1 * keV);
    } else {
      EXPECT_LT(positronEnergy[event], line);
    }
  }
  const G4int radiative = static_cast<G4int>(std::count(photons.begin(), photons.end(), 1));
  EXPECT_NEAR(radiative, radiativeShare * events,
              4 * std::sqrt(radiativeShare * (1 - radiativeShare) * events));
}

TEST_F(PhysicsListTest, StoppedPionsDecayToMuonsWhosePositronsHaveTheMichelSpectrum) {
  Initialise();
  // 10^4 pi+ at rest in the target; the mu+ stop there (range 1.6 mm) and decay. Expected:
  // 1.23 +- 1.1 pi+ -> e+ nu_e, and the positrons of mu+ decay at their vertex with the Michel
  // spectrum x^2 (3 - 2x), x = E / W, W = (M^2 + m_e^2) / 2M, compared for 0.1 < x < 0.9: the
  // first-order radiative correction the channel adds (Kinoshita-Sirlin) raises the spectrum
  // below x = 0.1 by tens of percent and lowers it by about 6% near the end point, which 10^4
  // decays resolve; the toolkit's channel test checks the corrected spectrum with 4e5 decays.
  recorder_->follow = "mu+";
  const G4int events = 10000;
  Shoot(G4PionPlus::Definition(), 0.0, G4ThreeVector(), events);
  constexpr G4int kBins = 20;
  std::vector<G4double> observed(kBins, 0.0);
  G4int muons = 0;
  G4int pionPositrons = 0;
  G4int muonPositrons = 0;
  const G4double W = (kMuonMass * kMuonMass + kElectronMass * kElectronMass) / (2 * kMuonMass);
  for (const Secondary& s : recorder_->secondaries) {
    if (s.creatorType != fDecay) continue;
    if (s.parentID == 1) {
      muons += s.name == "mu+";
      pionPositrons += s.name == "e+";
    } else if (s.name == "e+") {
      EXPECT_EQ(s.creator, "DecayWithSpin");
      ++muonPositrons;
      const G4double x = (s.kineticEnergy + kElectronMass) / W;
      observed[std::min(kBins - 1, static_cast<G4int>(kBins * x))] += 1.0;
    }
  }
  EXPECT_EQ(muons + pionPositrons, events);
  EXPECT_LE(pionPositrons, 6);  // Poisson(1.23): P(n > 6) = 6e-4
  EXPECT_EQ(muonPositrons, muons);
  // Bin contents of x^2 (3 - 2x): the integral x^3 - x^4 / 2 over each bin.
  const auto primitive = [](G4double x) { return x * x * x - x * x * x * x / 2; };
  G4double chi2 = 0.0;
  constexpr G4int kFirstBin = 2, kLastBin = kBins - 2;
  for (G4int b = kFirstBin; b < kLastBin; ++b) {
    const G4double expected =
        muonPositrons * 2 * (primitive((b + 1.0) / kBins) - primitive(G4double(b) / kBins));
    chi2 += (observed[b] - expected) * (observed[b] - expected) / expected;
  }
  EXPECT_GT(gsl_cdf_chisq_Q(chi2, kLastBin - kFirstBin - 1), 1e-3) << "chi2 = " << chi2;
}

}  // namespace
