// The hadronic framework as a user extends it (the experiment's radiative muon capture
// derives from G4HadronicProcess and registers its own G4VCrossSectionDataSet): Geant4 11's
// virtual signatures, the data store's choice of data set and of target element, the process
// store's queries and the /process/had/ commands.

#include <cmath>
#include <ostream>

#include "G4CrossSectionDataStore.hh"
#include "G4DynamicParticle.hh"
#include "G4Element.hh"
#include "G4HadronicProcess.hh"
#include "G4HadronicProcessStore.hh"
#include "G4Material.hh"
#include "G4MuonMinus.hh"
#include "G4NistManager.hh"
#include "G4SystemOfUnits.hh"
#include "G4Track.hh"
#include "G4UImanager.hh"
#include "G4VCrossSectionDataSet.hh"
#include "HadronicFixture.hh"

namespace {

// Z millibarn per atom for every element.
class ProportionalToZ : public G4VCrossSectionDataSet {
 public:
  ProportionalToZ() : G4VCrossSectionDataSet("ProportionalToZ") {}
  // Every element is applicable and no isotope ever is, so the store takes this set's
  // element-level answer.
  G4bool IsElementApplicable(const G4DynamicParticle*, G4int, const G4Material*) override {
    return true;
  }
  G4bool IsIsoApplicable(const G4DynamicParticle*, G4int, G4int, const G4Element*,
                         const G4Material*) override {
    return false;
  }
  // The result is Z millibarn: 1 mb for hydrogen, 8 mb for oxygen and 40 mb for zirconium.
  G4double GetElementCrossSection(const G4DynamicParticle*, G4int Z, const G4Material*) override {
    return Z * millibarn;
  }
  G4double GetIsoCrossSection(const G4DynamicParticle*, G4int, G4int, const G4Isotope*,
                              const G4Element*, const G4Material*) override {
    return 0.;
  }
  void BuildPhysicsTable(const G4ParticleDefinition&) override {}
  void DumpPhysicsTable(const G4ParticleDefinition&) override {}
  void CrossSectionDescription(std::ostream& out) const override { out << "Z mb"; }
};

// Applies to oxygen only, 1 b per isotope.
class OxygenOnly : public G4VCrossSectionDataSet {
 public:
  OxygenOnly() : G4VCrossSectionDataSet("OxygenOnly") {}
  // Only the isotope queries are overridden. Each oxygen isotope gives 1 b, so the oxygen element
  // averages to 1 b whatever its isotope abundances are.
  G4bool IsIsoApplicable(const G4DynamicParticle*, G4int Z, G4int, const G4Element*,
                         const G4Material*) override {
    return Z == 8;
  }
  G4double GetIsoCrossSection(const G4DynamicParticle*, G4int, G4int, const G4Isotope*,
                              const G4Element*, const G4Material*) override {
    return 1. * barn;
  }
};

// A process written as the experiment's radiative capture is: its own mean free path.
class UserCapture : public G4HadronicProcess {
 public:
  // The process's data store takes the data set given to AddDataSet. The checks at 252 and 259
  // read the 40 mb (later doubled to 80 mb) back through that store.
  UserCapture() : G4HadronicProcess("UserCapture") { AddDataSet(new ProportionalToZ); }
  G4bool IsApplicable(const G4ParticleDefinition&) override { return true; }
  // The mean free path is a fixed 1 mm, independent of the data store.
  G4double GetMeanFreePath(const G4Track&, G4double, G4ForceCondition*) override { return 1. * mm; }
  // Every call ends the track. Initialize loads the track's state into aParticleChange, and
  // fStopAndKill is proposed with no secondaries.
  G4VParticleChange* PostStepDoIt(const G4Track& track, const G4Step&) override {
    aParticleChange.Initialize(track);
    aParticleChange.ProposeTrackStatus(fStopAndKill);
    return &aParticleChange;
  }
};

}  // namespace

TEST_F(HadronicTest, StoreTakesTheLastApplicableDataSetAndDrawsTargetsByCrossSection) {
  G4Material* water = G4NistManager::Instance()->FindOrBuildMaterial("G4_WATER");
  G4CrossSectionDataStore store;
  store.AddDataSet(new ProportionalToZ);
  // The store asks the data set added last first. OxygenOnly therefore answers for oxygen, and
  // hydrogen falls through to ProportionalToZ.
  store.AddDataSet(new OxygenOnly);
  const G4DynamicParticle muon(G4MuonMinus::MuonMinus(), G4ThreeVector(0., 0., 1.), 10. * MeV);
  const G4Element* hydrogen = water->GetElement(0);
  const G4Element* oxygen = water->GetElement(1);
  ASSERT_EQ(oxygen->GetZasInt(), 8);
  EXPECT_DOUBLE_EQ(store.GetCrossSection(&muon, hydrogen, water), 1. * millibarn);
  EXPECT_NEAR(store.GetCrossSection(&muon, oxygen, water), 1. * barn, 1e-9 * barn);
  const G4double* atoms = water->GetVecNbOfAtomsPerVolume();
  // The macroscopic cross section is the sum of atoms per volume times the cross section of each
  // element, so it has units of inverse length.
  EXPECT_NEAR(store.GetCrossSection(&muon, water), atoms[0] * 1. * millibarn + atoms[1] * 1. * barn,
              1e-9 / mm);

  // Oxygen takes 1000 / (1000 + 2) of the interactions; 20000 draws.
  G4Nucleus target;
  int onOxygen = 0;
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) {
    // SampleZandA returns the chosen element and also fills target with a Z and A. For oxygen, A
    // is expected between 16 and 18.
    if (store.SampleZandA(&muon, water, target) == oxygen) {
      ++onOxygen;
      EXPECT_EQ(target.GetZ_asInt(), 8);
      EXPECT_GE(target.GetA_asInt(), 16);
      EXPECT_LE(target.GetA_asInt(), 18);
    }
  }
  // The binomial sigma is sqrt(0.998 * 0.002 / 20000) ≈ 3.2e-4, so the 0.002 tolerance is about
  // six sigma.
  EXPECT_NEAR(onOxygen / double(kDraws), 1000. / 1002., 0.002);
}

TEST_F(HadronicTest, UserProcessRegistersItsDataSetAndTheStoreAnswersForIt) {
  auto process = std::make_unique<UserCapture>();
  EXPECT_EQ(process->GetProcessType(), fHadronic);
  EXPECT_EQ(process->GetProcessName(), "UserCapture");
  ASSERT_NE(process->GetCrossSectionDataStore(), nullptr);
  ASSERT_NE(process->GetTargetNucleus(), nullptr);
  G4Element* zirconium = G4NistManager::Instance()->FindOrBuildElement(40);
  const G4DynamicParticle muon(G4MuonMinus::MuonMinus(), G4ThreeVector(0., 0., 1.), 2. * MeV);
  EXPECT_DOUBLE_EQ(process->GetElementCrossSection(&muon, zirconium), 40. * millibarn);
  // The factor doubles every later answer: Zr's 40 mb becomes 80 mb, both from the process itself
  // and through the process store.
  process->MultiplyCrossSectionBy(2.);
  EXPECT_DOUBLE_EQ(process->GetMicroscopicCrossSection(&muon, zirconium), 80. * millibarn);

  G4HadronicProcessStore* store = G4HadronicProcessStore::Instance();
  // This call registers the process with the singleton process store, and the FindProcess lookup
  // on the next line depends on that.
  process->PreparePhysicsTable(*G4MuonMinus::MuonMinus());
  EXPECT_EQ(store->FindProcess(G4MuonMinus::MuonMinus(), fHadronInelastic), process.get());
  EXPECT_DOUBLE_EQ(store->GetCrossSectionPerAtom(G4MuonMinus::MuonMinus(), 2. * MeV, zirconium),
                   80. * millibarn);
  // Destroying the process takes it out of the process store, so the same lookup then returns
  // nullptr.
  process.reset();
  EXPECT_EQ(store->FindProcess(G4MuonMinus::MuonMinus(), fHadronInelastic), nullptr);
}

TEST_F(HadronicTest, HadronicCommandsSetTheVerboseLevelAndRefuseBadValues) {
  G4HadronicProcessStore* store = G4HadronicProcessStore::Instance();
  G4UImanager* ui = G4UImanager::GetUIpointer();
  EXPECT_EQ(ui->ApplyCommand("/process/had/verbose 2"), 0);
  EXPECT_EQ(store->GetVerbose(), 2);
  // A negative level is refused with a non-zero code, and the stored level stays at 2.
  EXPECT_NE(ui->ApplyCommand("/process/had/verbose -1"), 0);
  EXPECT_EQ(store->GetVerbose(), 2);
  // The store is a singleton shared by every test, so the level is set back to 1 here.
  EXPECT_EQ(ui->ApplyCommand("/process/had/verbose 1"), 0);
}
