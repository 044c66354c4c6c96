// RunAction: the output of detsim. Every run writes one new ROOT file, named after the
// environment variable MCOUTPUT with the lowest free number (run1.root, run2.root, ...): the
// ntuple "hits" of hit segments, the event tree "tree" of truth quantities and the 48 run
// histograms; at the end of the run the random engine's state goes to random/EndOfRun.rndm.
// The event and stepping actions fill the tree's event variables through the setters below
// (positions in mm, times in ns, momenta and energies in MeV).

#ifndef RunAction_hh
#define RunAction_hh

#include <array>
#include <cstddef>

#include "G4String.hh"
#include "G4ThreeVector.hh"
#include "G4UserRunAction.hh"
#include "RunHistograms.hh"

class G4Run;
class RunActionMessenger;
class TFile;
class TNtuple;
class TTree;

class RunAction : public G4UserRunAction {
 public:
  // The value of every cleared tree variable (integer flags clear to 0).
  static constexpr G4double kCleared = -10000.;
  // The output prefix when MCOUTPUT is unset or empty: detsim1.root, detsim2.root, ...
  static constexpr const char* kDefaultPrefix = "detsim";
  static constexpr const char* kLockFileName = "password.lck";
  static constexpr const char* kRandomDirectory = "random/";
  static constexpr const char* kEndOfRunStatusFile = "random/EndOfRun.rndm";
  static constexpr std::size_t kBranchCount = 82;

  RunAction();
  ~RunAction() override;

  void BeginOfRunAction(const G4Run* run) override;
  void EndOfRunAction(const G4Run* run) override;

  void SetAutoSeed(G4bool autoSeed) { fAutoSeed = autoSeed; }
  G4bool GetAutoSeed() const { return fAutoSeed; }

  // Chooses the file name, creates the file, the ntuple, the tree and the histograms. A name is
  // free only when nothing exists at its path; a file that cannot be created is fatal.
  void OpenRoot();
  // Writes everything and closes the file; a file that could not be written completely is
  // removed, and that is fatal.
  void CloseRoot();
  // The name of the file of the current (or last) run.
  const G4String& GetFileName() const { return fFileName; }

  // Resets the event variables, except eventID, MuETG, MuPolarization and EMomentum.
  void ClearVariable();
  // Appends one row to "hits": the sixteen columns in order, each as single precision.
  void FillTuple(G4double eventNumber, G4double volumeID0, G4double volumeID1, G4double volumeID2,
                 G4double energyDeposit, G4double startX, G4double startY, G4double startZ,
                 G4double startT, G4double stopX, G4double stopY, G4double stopZ, G4double stopT,
                 G4double Ebirk, G4double PID, G4double CreatorProcess);
  // Appends one entry to "tree" from the current event variables.
  void FillTree();
  void SEventID(G4int id) { eventID = id; }

  // Four-vector setters: the X array of the stem gets (x, t), the P array (p, e).
  void SPionStart(const G4ThreeVector& x, G4double t, const G4ThreeVector& p, G4double e) {
    Set(PiStartX, PiStartP, x, t, p, e);
  }
  void SPionDecay(const G4ThreeVector& x, G4double t, const G4ThreeVector& p, G4double e) {
    Set(PiDecayX, PiDecayP, x, t, p, e);
  }
  void SMuonStart(const G4ThreeVector& x, G4double t, const G4ThreeVector& p, G4double e) {
    Set(MuStartX, MuStartP, x, t, p, e);
  }
  void SMuonDecay(const G4ThreeVector& x, G4double t, const G4ThreeVector& p, G4double e) {
    Set(MuDecayX, MuDecayP, x, t, p, e);
  }
  void SMuonStop(const G4ThreeVector& x, G4double t, const G4ThreeVector& p, G4double e) {
    Set(MuStopX, MuStopP, x, t, p, e);
  }
  void SPositronStart(const G4ThreeVector& x, G4double t, const G4ThreeVector& p, G4double e) {
    Set(PoStartX, PoStartP, x, t, p, e);
  }
  void SPositronStop(const G4ThreeVector& x, G4double t, const G4ThreeVector& p, G4double e) {
    Set(PoStopX, PoStopP, x, t, p, e);
  }
  void SRadCap(const G4ThreeVector& x, G4double t, const G4ThreeVector& p, G4double e) {
    Set(RadCapX, RadCapP, x, t, p, e);
  }
  void SGammaRadCap(const G4ThreeVector& x, G4double t, const G4ThreeVector& p, G4double e) {
    Set(GammaRadCapX, GammaRadCapP, x, t, p, e);
  }
  void SMuonCapture(const G4ThreeVector& x, G4double t, const G4ThreeVector& p, G4double e) {
    Set(MuCapX, MuCapP, x, t, p, e);
  }
  void SBeamMuonBina(const G4ThreeVector& x, G4double t, const G4ThreeVector& p, G4double e) {
    Set(BeamMuonBinaX, BeamMuonBinaP, x, t, p, e);
  }
  void SMuonCaptureZr(const G4ThreeVector& x, G4double t, const G4ThreeVector& p, G4double e) {
    Set(MuCapZrX, MuCapZrP, x, t, p, e);
  }
  void SCaptureNeutron(const G4ThreeVector& x, G4double t, const G4ThreeVector& p, G4double e) {
    Set(CapNeutronX, CapNeutronP, x, t, p, e);
  }
  void SCaptureProton(const G4ThreeVector& x, G4double t, const G4ThreeVector& p, G4double e) {
    Set(CapProtonX, CapProtonP, x, t, p, e);
  }
  void SGammaSignal(const G4ThreeVector& x, G4double t, const G4ThreeVector& p, G4double e) {
    Set(GammaSignalX, GammaSignalP, x, t, p, e);
  }
  void SCaptureGamma(const G4ThreeVector& x, G4double t, const G4ThreeVector& p, G4double e) {
    Set(CapGammaX, CapGammaP, x, t, p, e);
  }
  void SMuBrems(const G4ThreeVector& x, G4double t, const G4ThreeVector& p, G4double e) {
    Set(MuBremsX, MuBremsP, x, t, p, e);
  }
  void SGammaStart(const G4ThreeVector& x, G4double t, const G4ThreeVector& p, G4double e) {
    Set(GammaStartX, GammaStartP, x, t, p, e);
  }
  void SGammaBina(const G4ThreeVector& x, G4double t, const G4ThreeVector& p, G4double e) {
    Set(GammaBinaX, GammaBinaP, x, t, p, e);
  }
  void SGammaStartZr(const G4ThreeVector& x, G4double t, const G4ThreeVector& p, G4double e) {
    Set(GammaStartZrX, GammaStartZrP, x, t, p, e);
  }
  void SElectronBina(const G4ThreeVector& x, G4double t, const G4ThreeVector& p, G4double e) {
    Set(ElectronBinaX, ElectronBinaP, x, t, p, e);
  }
  void SElectronStart(const G4ThreeVector& x, G4double t, const G4ThreeVector& p, G4double e) {
    Set(ElectronStartX, ElectronStartP, x, t, p, e);
  }
  void SElectronStop(const G4ThreeVector& x, G4double t, const G4ThreeVector& p, G4double e) {
    Set(ElectronStopX, ElectronStopP, x, t, p, e);
  }

  // Foil slices: position into X[0..2] (X[3] is left as it is), momentum into P[0..2], the value
  // into P[3].
  void SZrFirstSlice(const G4ThreeVector& x, const G4ThreeVector& p, G4double value) {
    Set(ZrFirstSliceX, ZrFirstSliceP, x, p, value);
  }
  void SZrSecondSlice(const G4ThreeVector& x, const G4ThreeVector& p, G4double value) {
    Set(ZrSecondSliceX, ZrSecondSliceP, x, p, value);
  }
  void SZrThirdSlice(const G4ThreeVector& x, const G4ThreeVector& p, G4double value) {
    Set(ZrThirdSliceX, ZrThirdSliceP, x, p, value);
  }
  void SZrFourthSlice(const G4ThreeVector& x, const G4ThreeVector& p, G4double value) {
    Set(ZrFourthSliceX, ZrFourthSliceP, x, p, value);
  }
  void SZrFifthSlice(const G4ThreeVector& x, const G4ThreeVector& p, G4double value) {
    Set(ZrFifthSliceX, ZrFifthSliceP, x, p, value);
  }

  void SPhotonuclear(const G4ThreeVector& v) { Set(PhotonuclearX, v); }
  void SMscT2Angle(const G4ThreeVector& v) { Set(MscT2Angle, v); }
  void SMscB1Angle(const G4ThreeVector& v) { Set(MscB1Angle, v); }
  void SMuPolarization(const G4ThreeVector& v) { Set(MuPolarization, v); }
  // Stores v with element 0 replaced by the cosine of its angle to the stored MuPolarization,
  // which must therefore be set first.
  void SEmomentum(const G4ThreeVector& v);

  void SBhabha(G4double value) { BhabhaE = value; }
  void SBhabhaEl(G4double value) { BhabhaEEl = value; }
  void SMuETG(G4double value) { MuETG = value; }
  void SInelasticB1gamma(G4double value) { InelasticB1gammaE = value; }
  void SInelasticB2gamma(G4double value) { InelasticB2gammaE = value; }
  void SInelasticTggamma(G4double value) { InelasticTggammaE = value; }
  void SZrPreP(G4double value) { ZrPreP = value; }
  void SZrPostP(G4double value) { ZrPostP = value; }

  void SAnnihilT1(G4int value) { AnnihilT1 = value; }
  void SAnnihilT2(G4int value) { AnnihilT2 = value; }
  void SAnnihilTg(G4int value) { AnnihilTg = value; }
  void SInelasticB1(G4int value) { InelasticB1 = value; }
  void SInelasticB2(G4int value) { InelasticB2 = value; }
  void SInelasticTg(G4int value) { InelasticTg = value; }
  void SMuCap(G4int value) { MuCap = value; }
  void SMuCapPID(G4int value) { MuCapPID = value; }
  void SMuStopZr(G4int value) { MuStopZr = value; }
  void SMuStopT1(G4int value) { MuStopT1 = value; }
  void SMuStopS3(G4int value) { MuStopS3 = value; }
  void SMuStopAfterZr(G4int value) { MuStopAfterZr = value; }

  // Histogram inputs and fills.
  void SavePionStart(const G4ThreeVector& position, const G4ThreeVector& momentum) {
    fHistograms.SavePionStart(position, momentum);
  }
  void SavePionStop(const G4ThreeVector& position) { fHistograms.SavePionStop(position); }
  void SaveMuonStart(const G4ThreeVector& position, const G4ThreeVector& momentum) {
    fHistograms.SaveMuonStart(position, momentum);
  }
  void SavePositronStart(const G4ThreeVector& position, const G4ThreeVector& momentum) {
    fHistograms.SavePositronStart(position, momentum);
  }
  void SaveT1(const G4ThreeVector& position, const G4ThreeVector& momentum) {
    fHistograms.SaveT1(position, momentum);
  }
  void SaveT3(const G4ThreeVector& position, const G4ThreeVector& momentum) {
    fHistograms.SaveT3(position, momentum);
  }
  void SaveT1dEdX(G4double deposit, G4double pathLength) {
    fHistograms.SaveT1dEdX(deposit, pathLength);
  }
  void SaveT3dEdX(G4double deposit, G4double pathLength) {
    fHistograms.SaveT3dEdX(deposit, pathLength);
  }
  void FillUntriggeredHistos() { fHistograms.FillUntriggeredHistos(); }
  void FillTargetStopHistos() { fHistograms.FillTargetStopHistos(); }
  void FillTriggeredHistos() { fHistograms.FillTriggeredHistos(); }
  void FillSemiTriggeredHistos() { fHistograms.FillSemiTriggeredHistos(); }

 private:
  // One branch of "tree": its name, leaf list ("PiStartX[4]/D") and the variable it reads;
  // `cleared` is false for the variables ClearVariable leaves alone.
  struct Branch {
    const char* name;
    const char* leaves;
    void* address;
    G4bool cleared;
  };
  std::array<Branch, kBranchCount> MakeBranches();

  static void Set(G4double* x, G4double* p, const G4ThreeVector& position, G4double time,
                  const G4ThreeVector& momentum, G4double energy);
  static void Set(G4double* x, G4double* p, const G4ThreeVector& position,
                  const G4ThreeVector& momentum, G4double value);
  static void Set(G4double* v, const G4ThreeVector& value);

  void ReserveFileName();
  void AutoSeed();

  RunActionMessenger* fMessenger;
  G4bool fAutoSeed = false;

  TFile* fFile = nullptr;
  TNtuple* fNtuple = nullptr;
  TTree* fTree = nullptr;
  G4String fFileName;
  RunHistograms fHistograms;

  G4int eventID = 0;
  G4int AnnihilT1 = 0;
  G4int AnnihilT2 = 0;
  G4int AnnihilTg = 0;
  G4int InelasticB1 = 0;
  G4int InelasticB2 = 0;
  G4int InelasticTg = 0;
  G4int MuCap = 0;
  G4int MuCapPID = 0;
  G4int MuStopZr = 0;
  G4int MuStopT1 = 0;
  G4int MuStopS3 = 0;
  G4int MuStopAfterZr = 0;
  G4double PiStartX[4] = {};
  G4double PiStartP[4] = {};
  G4double PiDecayX[4] = {};
  G4double PiDecayP[4] = {};
  G4double MuStartX[4] = {};
  G4double MuStartP[4] = {};
  G4double MuDecayX[4] = {};
  G4double MuDecayP[4] = {};
  G4double MuStopX[4] = {};
  G4double MuStopP[4] = {};
  G4double PoStartX[4] = {};
  G4double PoStartP[4] = {};
  G4double PoStopX[4] = {};
  G4double PoStopP[4] = {};
  G4double RadCapX[4] = {};
  G4double RadCapP[4] = {};
  G4double GammaRadCapX[4] = {};
  G4double GammaRadCapP[4] = {};
  G4double PhotonuclearX[3] = {};
  G4double BhabhaE = 0.;
  G4double BhabhaEEl = 0.;
  G4double MuETG = 0.;
  G4double InelasticB1gammaE = 0.;
  G4double InelasticB2gammaE = 0.;
  G4double InelasticTggammaE = 0.;
  G4double ZrPreP = 0.;
  G4double ZrPostP = 0.;
  G4double ZrFirstSliceP[4] = {};
  G4double ZrFirstSliceX[4] = {};
  G4double ZrSecondSliceP[4] = {};
  G4double ZrSecondSliceX[4] = {};
  G4double ZrThirdSliceP[4] = {};
  G4double ZrThirdSliceX[4] = {};
  G4double ZrFourthSliceP[4] = {};
  G4double ZrFourthSliceX[4] = {};
  G4double ZrFifthSliceP[4] = {};
  G4double ZrFifthSliceX[4] = {};
  G4double MuCapX[4] = {};
  G4double MuCapP[4] = {};
  G4double BeamMuonBinaX[4] = {};
  G4double BeamMuonBinaP[4] = {};
  G4double MuCapZrX[4] = {};
  G4double MuCapZrP[4] = {};
  G4double CapNeutronX[4] = {};
  G4double CapNeutronP[4] = {};
  G4double CapProtonX[4] = {};
  G4double CapProtonP[4] = {};
  G4double GammaSignalX[4] = {};
  G4double GammaSignalP[4] = {};
  G4double CapGammaX[4] = {};
  G4double CapGammaP[4] = {};
  G4double MuBremsX[4] = {};
  G4double MuBremsP[4] = {};
  G4double GammaStartX[4] = {};
  G4double GammaStartP[4] = {};
  G4double GammaBinaX[4] = {};
  G4double GammaBinaP[4] = {};
  G4double GammaStartZrX[4] = {};
  G4double GammaStartZrP[4] = {};
  G4double ElectronBinaX[4] = {};
  G4double ElectronBinaP[4] = {};
  G4double ElectronStartX[4] = {};
  G4double ElectronStartP[4] = {};
  G4double ElectronStopX[4] = {};
  G4double ElectronStopP[4] = {};
  G4double MscT2Angle[3] = {};
  G4double MscB1Angle[3] = {};
  G4double MuPolarization[3] = {};
  G4double EMomentum[3] = {};

  // Built once: the addresses of the variables above never change.
  std::array<Branch, kBranchCount> fBranches;
};

#endif
