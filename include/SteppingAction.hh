// SteppingAction: records the event's truth in the run action's tree variables and histogram
// inputs: where and when the pion, muon, positron and electron of the event start, stop,
// decay or end; captures, conversions, interactions in named counters, scattering angles and the
// crossings of T1, T2 (which plays T3's role), the foil slices and the NaI crystal. Which
// particle, step and process sets each variable is listed in docs/truth.md. Volumes and
// processes are matched by pointers found once per run; nothing here allocates. With
// "/tarvo/stepping/diagnostics true" each step is then also listed by T1SteppingAction, the one
// stepping action the toolkit can hold being this one.

#ifndef SteppingAction_hh
#define SteppingAction_hh

#include <array>
#include <memory>

#include "FoilSlices.hh"
#include "G4ThreeVector.hh"
#include "G4UserSteppingAction.hh"
#include "TruthProcesses.hh"
#include "TruthVolumes.hh"

class G4StepPoint;
class G4Track;
class RunAction;
class SteppingActionMessenger;
class T1SteppingAction;

class SteppingAction : public G4UserSteppingAction {
 public:
  explicit SteppingAction(RunAction* runAction);
  ~SteppingAction() override;

  void SetSteppingManagerPointer(G4SteppingManager* manager) override;
  void UserSteppingAction(const G4Step* step) override;

  // Lists every step after recording it (T1SteppingAction) when on.
  void SetDiagnostics(G4bool on) { fDiagnosticsOn = on; }
  G4bool GetDiagnostics() const { return fDiagnosticsOn; }

  // Finds the named volumes and processes of the geometry and physics of the run to come.
  void BeginOfRun();
  // Forgets the previous event; the histogram inputs become NaN, so that a fill only uses what
  // this event set.
  void BeginOfEvent();
  // Writes what is complete only at the end of the event (MuETG, the counters' deposits and path
  // lengths) and makes the histogram fills the event qualifies for.
  void EndOfEvent();

 private:
  // The passage of a track through one counter: entry direction, deposit and path length
  // until it first leaves.
  struct Crossing {
    G4int trackID = 0;
    G4bool entered = false;
    G4bool left = false;
    G4ThreeVector direction;
    G4double deposit = 0.;
    G4double length = 0.;
  };

  // What this event has recorded so far; reset at each event start.
  struct EventTruth {
    G4int pionID = 0;
    G4int muonID = 0;
    G4int positronID = 0;
    G4int electronID = 0;
    G4bool pionAtRest = false;
    G4bool muonAtRest = false;
    G4bool muonCaptured = false;
    G4bool muonCapturedInFoil = false;
    G4bool captureRecorded = false;
    G4bool radiativeCapture = false;
    G4bool radiativeCapturePhoton = false;
    G4bool signalPhoton = false;
    G4bool photonuclear = false;
    G4bool beamMuonInCrystal = false;
    G4bool electronInCrystal = false;
    G4bool foilEntered = false;
    G4bool foilLeft = false;
    std::array<G4bool, FoilSlices::kCount> slices{};
    Crossing positronT1;
    Crossing positronT2;
    Crossing beamB1;
    G4int annihilations[3] = {};
    G4int inelastic[3] = {};
    G4double inelasticPhotonEnergy[3] = {};
    G4int captures = 0;
    G4double muonTargetDeposit = 0.;
    // The largest energies so far of the records that keep the most energetic candidate.
    G4double gammaStart = 0.;
    G4double gammaStartZr = 0.;
    G4double gammaCrystal = 0.;
    G4double captureNeutron = 0.;
    G4double captureProton = 0.;
    G4double captureGamma = 0.;
    G4double muonBremsPhoton = 0.;
    G4double deltaElectron = 0.;
  };

  void StartTrack(const G4Track& track, const G4StepPoint& start);
  void StartPhoton(const G4Track& track, const G4StepPoint& start);
  void PionStep(const G4Step& step);
  void MuonStep(const G4Step& step);
  void FoilStep(const G4Step& step);
  void PositronStep(const G4Step& step);
  void ElectronStep(const G4Step& step);
  void PrimaryStep(const G4Step& step);
  void PhotonStep(const G4Step& step);
  void AnyStep(const G4Step& step);
  // Follows a track through a counter from its entry until it first leaves; returns kEnters
  // and kLeaves for the step that does so (one step can do both).
  enum CrossingEvents : unsigned { kEnters = 1U, kLeaves = 2U };
  unsigned Cross(const G4Step& step, TruthVolumes::Name counter, Crossing& crossing) const;

  RunAction* fRunAction;
  std::unique_ptr<T1SteppingAction> fDiagnostics;
  G4bool fDiagnosticsOn = false;
  std::unique_ptr<SteppingActionMessenger> fMessenger;
  TruthVolumes fVolumes;
  TruthProcesses fProcesses;
  FoilSlices fSlices;
  G4bool fHasFoil = false;
  G4double fFoilBack = 0.;
  EventTruth fEvent;
};

#endif
