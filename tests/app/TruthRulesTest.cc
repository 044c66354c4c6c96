// The truth rules step by step: hand-made steps, limited and created by processes of the names
// the physics lists give, show which step sets which tree variable, also for the physics detsim
// does not simulate yet (annihilation, ionisation, nuclear and radiative captures, inelastic and
// photonuclear interactions, bremsstrahlung) and for crossings of counters and the crystal.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "G4Electron.hh"
#include "G4Gamma.hh"
#include "G4MuonMinus.hh"
#include "G4MuonPlus.hh"
#include "G4Navigator.hh"
#include "G4Neutron.hh"
#include "G4PionMinus.hh"
#include "G4PionPlus.hh"
#include "G4Positron.hh"
#include "G4Proton.hh"
#include "G4SystemOfUnits.hh"
#include "G4TransportationManager.hh"
#include "G4VDiscreteProcess.hh"
#include "StepFactory.hh"
#include "TH1.h"
#include "TruthRunFixture.hh"

namespace {

// A process known only by its name and type, as the truth recording knows processes.
class NamedProcess : public G4VDiscreteProcess {
 public:
  // Feeds hand-made steps to detsim's stepping action and checks the tree entries and histograms
  // they fill. The fixture starts a run with the test physics and adds discrete processes that
  // carry only the names and types of real ones. It then builds a StepFactory on the tracking
  // navigator's world and opens the output file. Each Event call clears the tree variables, passes
  // its steps in order between the begin- and end-of-event calls and fills one entry. Close writes
  // the file and opens it again for reading, so entries are numbered in the order of the Event
  // calls.
  NamedProcess(const G4String& name, G4ProcessType type) : G4VDiscreteProcess(name, type) {}

 protected:
  // An infinite mean free path means this process never limits a real step; it exists only so that
  // a step can name it as its limiting or creating process.
  G4double GetMeanFreePath(const G4Track&, G4double, G4ForceCondition*) override { return DBL_MAX; }
};

// One branch and its expected leaves, index by index; in the checks, an X branch lists x, y, z and
// time, and a P branch lists px, py, pz and total energy.
struct Expected {
  const char* branch;
  std::vector<double> values;
};

class TruthRulesTest : public TruthRunFixture {
 protected:
  void SetUp() override {
    TruthRunFixture::SetUp();
    // The default settings give no muon slowing and no charged deposit, only transportation and
    // decay.
    Start();
    fSteps = std::make_unique<StepFactory>(G4TransportationManager::GetTransportationManager()
                                               ->GetNavigatorForTracking()
                                               ->GetWorldVolume());
    fAnnihilation = Add(G4Positron::Definition(), "annihil", fElectromagnetic);
    fPositronIonisation = Add(G4Positron::Definition(), "eIoni", fElectromagnetic);
    fMuonCapture = Add(G4MuonMinus::Definition(), "muMinusCaptureAtRest", fHadronic);
    fHadronCapture = Add(G4PionMinus::Definition(), "hBertiniCaptureAtRest", fHadronic);
    fRadiativeCapture = Add(G4MuonMinus::Definition(), "RadiativeMuonCapture", fHadronic);
    fPionInelastic = Add(G4PionPlus::Definition(), "pi+Inelastic", fHadronic);
    fPhotonuclear = Add(G4Gamma::Definition(), "photonNuclear", fHadronic);
    fMuonBrems = Add(G4MuonPlus::Definition(), "muBrems", fElectromagnetic);
    // Decay comes from the muon's process manager, where the test physics' decay registration put
    // it, so a photon can name the real decay process as its creator.
    fDecay = G4MuonPlus::Definition()->GetProcessManager()->GetProcess("Decay");
    ASSERT_NE(fDecay, nullptr);
    // No BeamOn runs here, so the run's start is made by hand: BeginOfRun on the stepping action,
    // then OpenRoot to create the output file.
    fSteppingAction->BeginOfRun();
    CoutCapture quiet;
    fRunAction->OpenRoot();
  }

  G4VProcess* Add(G4ParticleDefinition* particle, const char* name, G4ProcessType type) {
    auto* process = new NamedProcess(name, type);
    particle->GetProcessManager()->AddDiscreteProcess(process);
    return process;
  }

  // One event made of these steps, in this order.
  void Event(const std::vector<StepSpec>& steps) {
    // Clearing first keeps the previous entry's values out of this one; the factory keeps every
    // step and track alive until the fixture ends.
    fRunAction->ClearVariable();
    fSteppingAction->BeginOfEvent();
    for (const StepSpec& spec : steps) {
      fSteppingAction->UserSteppingAction(fSteps->Make(spec));
    }
    // EndOfEvent comes before FillTree, so whatever the stepping action settles only at the end of
    // the event lands in this entry.
    fSteppingAction->EndOfEvent();
    fRunAction->FillTree();
  }

  std::unique_ptr<OutputFile> Close() {
    CoutCapture quiet;
    fRunAction->CloseRoot();
    // The file is read back by the name the run action wrote, so the checks see what was written.
    return std::make_unique<OutputFile>(fRunAction->GetFileName());
  }

  static void Check(OutputFile& file, long long entry, const std::vector<Expected>& expected) {
    for (const Expected& e : expected) {
      for (std::size_t i = 0; i < e.values.size(); ++i) {
        // The 1e-9 tolerance absorbs rounding in the values computed from masses and is far below
        // any difference the checks are meant to catch.
        EXPECT_NEAR(file.Leaf(e.branch, entry, static_cast<int>(i)), e.values[i], 1e-9)
            << "entry " << entry << " " << e.branch << "[" << i << "]";
      }
    }
  }

  // A step of `length` mm along z from `from`, in the middle of its track.
  static StepSpec Step(G4ParticleDefinition* particle, G4int id, G4int parent,
                       const G4ThreeVector& from, G4double length = 0.1) {
    // The deposit is zero, and the along-step status set next means the step ends neither on a
    // boundary nor at rest; lengths are in mm.
    StepSpec spec{particle, id, parent, from, from + G4ThreeVector(0., 0., length), 0.};
    spec.status = fAlongStepDoItProc;
    return spec;
  }

  // A track's first step, of 0.1 mm along z, made by `creator`, with kinetic energy `kinetic`.
  static StepSpec First(G4ParticleDefinition* particle, G4int id, G4int parent,
                        const G4ThreeVector& from, G4double kinetic,
                        const G4VProcess* creator = nullptr) {
    StepSpec spec = Step(particle, id, parent, from);
    // Step number 1 marks the track's first step; equal pre- and post-step energies mean the track
    // neither gains nor loses energy here.
    spec.stepNumber = 1;
    spec.preKinetic = spec.postKinetic = kinetic;
    spec.creator = creator;
    return spec;
  }

  static double Momentum(G4ParticleDefinition* particle, double kinetic) {
    // Relativistic momentum from kinetic energy, p = sqrt(T(T + 2m)): a 40 MeV positron with m ≈
    // 0.511 MeV gives 40 × 41.022 ≈ 1640.9 and p ≈ 40.51 MeV/c.
    return std::sqrt(kinetic * (kinetic + 2. * particle->GetPDGMass()));
  }

  std::unique_ptr<StepFactory> fSteps;
  const G4VProcess* fAnnihilation = nullptr;
  const G4VProcess* fPositronIonisation = nullptr;
  const G4VProcess* fMuonCapture = nullptr;
  const G4VProcess* fHadronCapture = nullptr;
  const G4VProcess* fRadiativeCapture = nullptr;
  const G4VProcess* fPionInelastic = nullptr;
  const G4VProcess* fPhotonuclear = nullptr;
  const G4VProcess* fMuonBrems = nullptr;
  const G4VProcess* fDecay = nullptr;
};

// Step start points in mm; the checks show what each one feeds: kT1 and kTarget the annihilation
// counts, kFoil the Zr and capture variables, kB1 and kB2 the inelastic counts, kInCrystal the
// photonuclear vertex.
const G4ThreeVector kTarget(1., 2., 0.5);
const G4ThreeVector kB1(1., 2., -40.);
const G4ThreeVector kB2(1., 2., -30.);
const G4ThreeVector kT1(1., 2., 19.5);
const G4ThreeVector kFoil(1., 2., 23.44);
const G4ThreeVector kInCrystal(1., 2., 150.);

TEST_F(TruthRulesTest, InteractionsOfThePhysicsToComeSetTheirVariables) {
  G4ParticleDefinition* positron = G4Positron::Definition();
  G4ParticleDefinition* electron = G4Electron::Definition();
  G4ParticleDefinition* gamma = G4Gamma::Definition();
  G4ParticleDefinition* muon = G4MuonMinus::Definition();

  // Positron annihilations, counted per counter, whichever positron.
  std::vector<StepSpec> annihilations;
  // Entry 0: two annihilations at T1 and one at the target give counts of 2 and 1, and 0 for T2;
  // the track IDs 5, 6 and 7 all differ, so the count does not hinge on which positron it is.
  for (const G4ThreeVector& where : {kT1, kT1, kTarget}) {
    StepSpec step = Step(positron, 5 + static_cast<G4int>(annihilations.size()), 3, where);
    step.process = fAnnihilation;
    step.trackStatus = fStopAndKill;
    annihilations.push_back(step);
  }
  Event(annihilations);

  // Bhabha scattering: the event's positron's largest delta electron and its energy before.
  StepSpec start = First(positron, 1, 0, kTarget, 40. * MeV);
  start.startTime = 3.;
  start.process = fPositronIonisation;
  start.secondaries = {{electron, 3. * MeV}, {electron, 1. * MeV}};
  StepSpec largest = Step(positron, 1, 0, kTarget + G4ThreeVector(0., 0., 0.1));
  largest.preKinetic = 30. * MeV;
  largest.process = fPositronIonisation;
  // Among the delta electrons of the three steps (3, 1, 5 and 2 MeV), the 5 MeV one is the
  // largest; the 10 MeV gamma is no electron, and BhabhaE takes this step's 30 MeV before the
  // scattering.
  largest.secondaries = {{gamma, 10. * MeV}, {electron, 5. * MeV}};
  StepSpec smaller = Step(positron, 1, 0, kTarget + G4ThreeVector(0., 0., 0.2));
  smaller.preKinetic = 20. * MeV;
  smaller.process = fPositronIonisation;
  smaller.secondaries = {{electron, 2. * MeV}};
  Event({start, largest, smaller});

  // A mu- born at rest in the foil and captured there, with what the capture makes.
  StepSpec capture = First(muon, 1, 0, kFoil, 0.);
  // Entry 2: the mu- has zero step length at the foil; MuStartX and MuStopX keep the start time
  // 100, and the at-rest capture ending at 180 gives MuCapX and MuCapZrX.
  capture.to = kFoil;
  capture.startTime = 100.;
  capture.stopTime = 180.;
  capture.status = fAtRestDoItProc;
  capture.process = fMuonCapture;
  capture.trackStatus = fStopAndKill;
  // A pion captured at rest at the target, by another process, is part of the same event.
  StepSpec pion = First(G4PionMinus::Definition(), 7, 0, kTarget, 0.);
  pion.to = kTarget;
  pion.status = fAtRestDoItProc;
  pion.process = fHadronCapture;
  // The capture's secondaries are three neutrons of 10, 20 and 5 MeV, a proton and a gamma;
  // CapNeutronP keeps the 20 MeV neutron, CapProtonX the proton's start at time 0, and CapGammaP
  // and GammaStartZrP the 6 MeV gamma.
  Event({capture, First(G4Neutron::Definition(), 2, 1, kFoil, 10. * MeV, fMuonCapture),
         First(G4Neutron::Definition(), 3, 1, kFoil, 20. * MeV, fMuonCapture),
         First(G4Neutron::Definition(), 4, 1, kFoil, 5. * MeV, fMuonCapture),
         First(G4Proton::Definition(), 5, 1, kFoil, 8. * MeV, fMuonCapture),
         First(gamma, 6, 1, kFoil, 6. * MeV, fMuonCapture), pion});

  // Radiative capture in flight in the foil: where, with the motion before; and its photon.
  StepSpec radiative = Step(muon, 1, 0, kFoil - G4ThreeVector(0., 0., 0.05), 0.05);
  // Entry 3: the step runs from 0.05 mm before the foil to the foil at 23.44 mm; RadCapX takes its
  // end at time 1.001, and RadCapP the 15 MeV before the capture rather than the 0 after it.
  radiative.preKinetic = 15. * MeV;
  radiative.postKinetic = 0.;
  radiative.startTime = 1.;
  radiative.stopTime = 1.001;
  radiative.process = fRadiativeCapture;
  radiative.trackStatus = fStopAndKill;
  Event({radiative, First(gamma, 2, 1, kFoil, 18.643 * MeV, fRadiativeCapture)});

  // Inelastic interactions of beam particles in B1 sum their photons; secondaries' do not count.
  StepSpec inelastic = Step(G4PionPlus::Definition(), 1, 0, kB1);
  inelastic.process = fPionInelastic;
  // The two photons sum to 5 MeV in InelasticB1gammaE; the 50 MeV neutron does not add to it.
  inelastic.secondaries = {{gamma, 2. * MeV}, {gamma, 3. * MeV}, {G4Neutron::Definition(), 50.}};
  // Track 4 has parent 1, so its inelastic step at kB2 leaves InelasticB2 at 0 and
  // InelasticB2gammaE at -10000.
  StepSpec secondary = Step(G4PionPlus::Definition(), 4, 1, kB2);
  secondary.process = fPionInelastic;
  // PhotonuclearX records the end of this 0.1 mm step: z = 150.1 mm.
  StepSpec photonuclear = Step(gamma, 9, 2, kInCrystal);
  photonuclear.process = fPhotonuclear;
  Event({inelastic, secondary, photonuclear});

  auto file = Close();
  const double muonMass = muon->GetPDGMass();
  Check(*file, 0, {{"AnnihilT1", {2}}, {"AnnihilT2", {0}}, {"AnnihilTg", {1}}});
  // As for every P branch here, the fourth value is the total energy and the momentum points along
  // z.
  Check(*file, 1,
        {{"PoStartX", {1., 2., 0.5, 3.}},
         {"PoStartP", {0., 0., Momentum(positron, 40.), 40. + positron->GetPDGMass()}},
         {"BhabhaE", {30.}},
         {"BhabhaEEl", {5.}},
         {"AnnihilT1", {0}}});
  // MuCapP is the muon at rest: zero momentum and an energy equal to its mass; RadCapX stays at
  // -10000 because this event has no radiative capture.
  Check(*file, 2,
        {{"MuStartX", {1., 2., 23.44, 100.}},
         {"MuStopX", {1., 2., 23.44, 100.}},
         {"MuStopZr", {1}},
         {"MuCap", {2}},
         {"MuCapPID", {13}},
         {"MuCapX", {1., 2., 23.44, 180.}},
         {"MuCapP", {0., 0., 0., muonMass}},
         {"MuCapZrX", {1., 2., 23.44, 180.}},
         {"CapNeutronP",
          {0., 0., Momentum(G4Neutron::Definition(), 20.),
           20. + G4Neutron::Definition()->GetPDGMass()}},
         {"CapProtonX", {1., 2., 23.44, 0.}},
         {"CapGammaP", {0., 0., 6., 6.}},
         {"GammaStartZrP", {0., 0., 6., 6.}},
         {"RadCapX", {-10000., -10000., -10000., -10000.}}});
  Check(*file, 3,
        {{"RadCapX", {1., 2., 23.44, 1.001}},
         {"RadCapP", {0., 0., Momentum(muon, 15.), 15. + muonMass}},
         {"GammaRadCapX", {1., 2., 23.44, 0.}},
         {"GammaRadCapP", {0., 0., 18.643, 18.643}},
         {"MuCap", {0}}});
  Check(*file, 4,
        {{"InelasticB1", {1}},
         {"InelasticB1gammaE", {5.}},
         {"InelasticB2", {0}},
         {"InelasticB2gammaE", {-10000.}},
         {"InelasticTg", {0}},
         {"PhotonuclearX", {1., 2., 150.1}}});
}

TEST_F(TruthRulesTest, PhotonRecordsKeepTheirMostEnergeticCandidate) {
  G4ParticleDefinition* gamma = G4Gamma::Definition();
  const G4ThreeVector crystalFace(1., 2., 79.);
  // A step whose pre-step point lies on a boundary at z = 79 mm marks the gamma's entry; its
  // pre-step energy is what GammaBinaP records.
  StepSpec entering = Step(gamma, 6, 4, crystalFace);
  entering.preStatus = fGeomBoundary;
  entering.preKinetic = 9. * MeV;
  entering.startTime = 2.;
  StepSpec weaker = entering;
  weaker.trackID = 7;
  weaker.preKinetic = 7. * MeV;
  // Entry 0: GammaSignal keeps the decay photon of the event's muon although a 12 MeV brems photon
  // is larger, MuBremsP and GammaStartP keep 12 MeV over 8 MeV, GammaBina keeps 9 MeV over 7 MeV,
  // and GammaStartZr keeps the 3 MeV photon born in the foil.
  Event({First(G4MuonPlus::Definition(), 1, 0, kTarget, 0.),
         First(gamma, 2, 1, kTarget, 5. * MeV, fDecay),       // from the event's muon decay
         First(gamma, 3, 1, kTarget, 12. * MeV, fMuonBrems),  // the most energetic of all
         First(gamma, 4, 1, kTarget, 8. * MeV, fMuonBrems), entering, weaker,
         First(gamma, 8, 5, kFoil, 3. * MeV)});
  auto file = Close();
  Check(*file, 0,
        {{"GammaSignalX", {1., 2., 0.5, 0.}},
         {"GammaSignalP", {0., 0., 5., 5.}},
         {"MuBremsP", {0., 0., 12., 12.}},
         {"GammaStartP", {0., 0., 12., 12.}},
         {"GammaBinaX", {1., 2., 79., 2.}},
         {"GammaBinaP", {0., 0., 9., 9.}},
         {"GammaStartZrX", {1., 2., 23.44, 0.}},
         {"GammaStartZrP", {0., 0., 3., 3.}}});
}

TEST_F(TruthRulesTest, TheEventsElectronAndBeamMuonAreFollowedIntoTheCrystal) {
  G4ParticleDefinition* electron = G4Electron::Definition();
  const G4ThreeVector crystalFace(1., 2., 79.);
  StepSpec entering = Step(electron, 1, 0, crystalFace);
  entering.preStatus = fGeomBoundary;
  entering.startTime = 2.;
  // The last step starts at z = 90 and runs 1 mm, so ElectronStopX reads z = 91 at time 4, and
  // ElectronStopP takes the 3 MeV before the stop.
  StepSpec last = Step(electron, 1, 0, crystalFace + G4ThreeVector(0., 0., 11.), 1.);
  last.preKinetic = 3. * MeV;
  last.postKinetic = 0.;
  last.stopTime = 4.;
  last.trackStatus = fStopAndKill;
  StepSpec other = entering;
  other.trackID = 6;
  other.parentID = 5;
  // The beam muon, track 2, reuses the entering step with time 3, which BeamMuonBinaX records.
  StepSpec muon = entering;
  muon.particle = G4MuonPlus::Definition();
  muon.trackID = 2;
  muon.startTime = 3.;
  Event({First(electron, 1, 0, G4ThreeVector(1., 2., -600.), 100. * MeV), other, entering, last,
         muon});
  auto file = Close();
  const double mass = electron->GetPDGMass();
  Check(*file, 0,
        {{"ElectronStartX", {1., 2., -600., 0.}},
         {"ElectronBinaX", {1., 2., 79., 2.}},
         {"ElectronBinaP", {0., 0., Momentum(electron, 100.), 100. + mass}},
         {"ElectronStopX", {1., 2., 91., 4.}},
         {"ElectronStopP", {0., 0., Momentum(electron, 3.), 3. + mass}},
         {"BeamMuonBinaX", {1., 2., 79., 3.}}});
}

TEST_F(TruthRulesTest, CounterCrossingsGiveScatteringAnglesAndTriggers) {
  // The beam crosses B1 (z from -42.334 to -35.730 mm), turned by 0.1 rad in x.
  StepSpec intoB1 = Step(G4PionPlus::Definition(), 3, 0, G4ThreeVector(0.5, 0.5, -42.3), 1.3);
  intoB1.preStatus = fGeomBoundary;
  // Leaving B1, the direction turns from (0, 0, 1) to (0.1, 0, 1), a turn of atan(0.1) ≈ 0.0997
  // rad in x, which the MscB1Angle values reflect.
  StepSpec outOfB1{G4PionPlus::Definition(),        3, 0, G4ThreeVector(0.5, 0.5, -41.),
                   G4ThreeVector(0.6, 0.5, -35.73), 0.};
  outOfB1.status = fGeomBoundary;
  outOfB1.direction = G4ThreeVector(0., 0., 1.);
  outOfB1.postDirection = G4ThreeVector(0.1, 0., 1.);
  // The positron of the stopped pion crosses T1 (18.4 to 21.44 mm) and then T2 (68.8804 to
  // 75.4804 mm), where it turns from 0.2 to 0.3 in y/z.
  G4ParticleDefinition* positron = G4Positron::Definition();
  // In T1 the positron deposits 0.6 MeV over 2.94 mm (18.5 to 21.44), so positronT1dEdX has a mean
  // of 0.6 / 2.94 ≈ 0.204 MeV/mm.
  StepSpec t1{positron, 2, 1, G4ThreeVector(1., 2., 18.5), G4ThreeVector(1., 2., 21.44), 0.6};
  t1.preStatus = t1.status = fGeomBoundary;
  // T2 is crossed in two steps of hypot(0.4, 2) ≈ 2.040 mm and hypot(1.1, 4.58) ≈ 4.710 mm, about
  // 6.750 mm in all; with 0.3 + 0.4 MeV, positronT3dEdX averages about 0.104 MeV/mm.
  StepSpec t2in{positron, 2, 1, G4ThreeVector(1., 2., 68.9), G4ThreeVector(1., 2.4, 70.9), 0.3};
  t2in.preStatus = fGeomBoundary;
  t2in.status = fAlongStepDoItProc;
  t2in.direction = G4ThreeVector(0., 0.2, 1.);
  StepSpec t2out{positron, 2, 1, G4ThreeVector(1., 2.4, 70.9), G4ThreeVector(1., 3.5, 75.48), 0.4};
  t2out.status = fGeomBoundary;
  t2out.direction = G4ThreeVector(0., 0.2, 1.);
  t2out.postDirection = G4ThreeVector(0., 0.3, 1.);
  // The pion stopped at the target gives pionStopR its entry; its decay positron (Decay, 30 MeV)
  // crosses the counters, and PoStartX keeps that positron's start at time 0.
  Event({First(G4PionPlus::Definition(), 1, 0, kTarget, 0.), intoB1, outOfB1,
         First(positron, 2, 1, kTarget, 30. * MeV, fDecay), t1, t2in, t2out});
  auto file = Close();

  // The turn is the change of the y/z angle: atan(0.3) − atan(0.2) ≈ 0.2915 − 0.1974 ≈ 0.0941 rad.
  const double turn = std::atan(0.3) - std::atan(0.2);
  Check(*file, 0,
        {{"MscB1Angle", {std::atan(0.1), std::atan(0.1), 0.}},
         {"MscT2Angle", {turn, 0., turn}},
         {"PoStartX", {1., 2., 0.5, 0.}}});
  const auto histogram = [&](const char* name) { return file->File().Get<TH1>(name); };
  EXPECT_EQ(histogram("pionStopR")->GetEntries(), 1.);
  EXPECT_EQ(histogram("positronT1R")->GetEntries(), 1.);
  EXPECT_NEAR(histogram("positronT1dEdX")->GetMean(), 0.6 / 2.94, 1e-12);
  EXPECT_EQ(histogram("triggeredPositronStartZ")->GetEntries(), 1.);
  const double t2Length = std::hypot(0.4, 2.) + std::hypot(1.1, 4.58);
  EXPECT_NEAR(histogram("positronT3dEdX")->GetMean(), 0.7 / t2Length, 1e-12);
  // T2 at 6.9 cm lies below the range of "positronT3Z" (50 to 70): the entry is an underflow.
  EXPECT_EQ(histogram("positronT3Z")->GetBinContent(0), 1.);
}

}  // namespace
