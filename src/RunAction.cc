/*
 * Writes each run's results to a newly numbered ROOT file. ReserveFileName claims the name, and
 * OpenRoot creates in it a "hits" ntuple, a "tree" whose branches read this object's member
 * variables in place, and the histogram set. CloseRoot writes and closes the file at the end of
 * the run. Event code calls ClearVariable to reset the cleared members, the Set helpers to fill
 * them, FillTree to copy their current values into a tree entry, and FillTuple for hit rows. The
 * ntuple and tree exist only between OpenRoot and CloseRoot, so every Fill call must fall in that
 * span.
 */
#include "RunAction.hh"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <random>

#include "G4Exception.hh"
#include "G4Run.hh"
#include "G4RunManager.hh"
#include "G4ios.hh"
#include "LockFile.hh"
#include "Randomize.hh"
#include "RunActionMessenger.hh"
#include "StopSignal.hh"
#include "TDirectory.h"
#include "TFile.h"
#include "TNtuple.h"
#include "TTree.h"

namespace {

constexpr int kCompressionLevel = 1;
constexpr Int_t kNtupleBufferSize = 40000;
constexpr Int_t kBranchBufferSize = 32000;
constexpr Int_t kSplitLevel = 99;
// ROOT auto-saves the ntuple and the tree each time this many bytes have been written to them.
constexpr Long64_t kAutoSaveBytes = 32000;
// This must equal the number of names in kColumnList (16), because FillTuple builds a row of this
// many values.
constexpr std::size_t kColumns = 16;
const char* const kColumnList =
    "eventID:volumeID0:volumeID1:volumeID2:energyDeposit:startX:startY:startZ:startT:stopX:stopY:"
    "stopZ:stopT:Ebirk:PID:CreatorProcess";

// The number of values of a leaf list ("PiStartX[4]/D" holds 4, "MuETG/D" 1) and whether
// they are integers (type code I).
std::size_t LeafLength(const char* leaves) {
  const char* bracket = std::strchr(leaves, '[');
  return bracket != nullptr ? static_cast<std::size_t>(std::atoi(bracket + 1)) : 1;
}

G4bool IsIntegerLeaf(const char* leaves) {
  // Only the last character is looked at, so "AnnihilT1/I" counts as an integer leaf and "MuETG/D"
  // does not.
  return leaves[std::strlen(leaves) - 1] == 'I';
}

void FailOnFile(const char* origin, const char* code, const G4String& path, const char* what) {
  G4ExceptionDescription message;
  message << "The output file " << path << " " << what;
  // A FatalException stops the program through G4Exception.
  G4Exception(origin, code, FatalException, message);
}

}  // namespace

// fBranches holds addresses of this object's own members, so the table is built per instance, in
// its constructor.
RunAction::RunAction() : fMessenger(new RunActionMessenger(this)), fBranches(MakeBranches()) {}

RunAction::~RunAction() {
  delete fMessenger;
}

// The flag marks the members that ClearVariable resets before each event; eventID, MuETG,
// MuPolarization and EMomentum keep their values until they are overwritten.
std::array<RunAction::Branch, RunAction::kBranchCount> RunAction::MakeBranches() {
  // In the tree's order; two leaf names differ from their branch names, as files expect.
  return {{
      {"eventID", "eventID/I", &eventID, false},
      {"PiStartX", "PiStartX[4]/D", PiStartX, true},
      {"PiStartP", "PiStartP[4]/D", PiStartP, true},
      {"PiDecayX", "PiDecayX[4]/D", PiDecayX, true},
      {"PiDecayP", "PiDecayP[4]/D", PiDecayP, true},
      {"MuStartX", "MuStartX[4]/D", MuStartX, true},
      {"MuStartP", "MuStartP[4]/D", MuStartP, true},
      {"MuDecayX", "MuDecayX[4]/D", MuDecayX, true},
      {"MuDecayP", "MuDecayP[4]/D", MuDecayP, true},
      {"MuStopX", "MuStopX[4]/D", MuStopX, true},
      {"MuStopP", "MuStopP[4]/D", MuStopP, true},
      {"PoStartX", "PoStartX[4]/D", PoStartX, true},
      {"PoStartP", "PoStartP[4]/D", PoStartP, true},
      {"PoStopX", "PoStopX[4]/D", PoStopX, true},
      {"PoStopP", "PoStopP[4]/D", PoStopP, true},
      {"PhotonuclearX", "PhotonuclearX[3]/D", PhotonuclearX, true},
      {"BhabhaE", "BhabhaE/D", &BhabhaE, true},
      {"MuETG", "MuETG/D", &MuETG, false},
      {"BhabhaEEl", "BhaBhaEEl/D", &BhabhaEEl, true},
      {"AnnihilT1", "AnnihilT1/I", &AnnihilT1, true},
      {"AnnihilT2", "AnnihilT2/I", &AnnihilT2, true},
      {"AnnihilTg", "AnnihilTg/I", &AnnihilTg, true},
      {"InelasticB1", "InelasticB1/I", &InelasticB1, true},
      {"InelasticB1gammaE", "InelasticB1gammaE/D", &InelasticB1gammaE, true},
      {"InelasticB2", "InelasticB2/I", &InelasticB2, true},
      {"InelasticB2gammaE", "InelasticB2gammaE/D", &InelasticB2gammaE, true},
      {"InelasticTg", "InelasticTg/I", &InelasticTg, true},
      {"InelasticTggammaE", "InelastigTggammaE/D", &InelasticTggammaE, true},
      {"MscT2Angle", "MscT2Angle[3]/D", MscT2Angle, true},
      {"MscB1Angle", "MscB1Angle[3]/D", MscB1Angle, true},
      {"MuPolarization", "MuPolarization[3]/D", MuPolarization, false},
      {"EMomentum", "EMomentum[3]/D", EMomentum, false},
      {"MuCap", "MuCap/I", &MuCap, true},
      {"MuCapPID", "MuCapPID/I", &MuCapPID, true},
      {"MuStopZr", "MuStopZr/I", &MuStopZr, true},
      {"MuStopT1", "MuStopT1/I", &MuStopT1, true},
      {"MuStopS3", "MuStopS3/I", &MuStopS3, true},
      {"MuStopAfterZr", "MuStopAfterZr/I", &MuStopAfterZr, true},
      {"ZrPreP", "ZrPreP/D", &ZrPreP, true},
      {"ZrPostP", "ZrPostP/D", &ZrPostP, true},
      {"ZrFirstSliceP", "ZrFirstSliceP[4]/D", ZrFirstSliceP, true},
      {"ZrFirstSliceX", "ZrFirstSliceX[4]/D", ZrFirstSliceX, true},
      {"ZrSecondSliceP", "ZrSecondSliceP[4]/D", ZrSecondSliceP, true},
      {"ZrSecondSliceX", "ZrSecondSliceX[4]/D", ZrSecondSliceX, true},
      {"ZrThirdSliceP", "ZrThirdSliceP[4]/D", ZrThirdSliceP, true},
      {"ZrThirdSliceX", "ZrThirdSliceX[4]/D", ZrThirdSliceX, true},
      {"ZrFourthSliceP", "ZrFourthSliceP[4]/D", ZrFourthSliceP, true},
      {"ZrFourthSliceX", "ZrFourthSliceX[4]/D", ZrFourthSliceX, true},
      {"ZrFifthSliceP", "ZrFifthSliceP[4]/D", ZrFifthSliceP, true},
      {"ZrFifthSliceX", "ZrFifthSliceX[4]/D", ZrFifthSliceX, true},
      {"MuCapX", "MuCapX[4]/D", MuCapX, true},
      {"MuCapP", "MuCapP[4]/D", MuCapP, true},
      {"BeamMuonBinaX", "BeamMuonBinaX[4]/D", BeamMuonBinaX, true},
      {"BeamMuonBinaP", "BeamMuonBinaP[4]/D", BeamMuonBinaP, true},
      {"MuCapZrX", "MuCapZrX[4]/D", MuCapZrX, true},
      {"MuCapZrP", "MuCapZrP[4]/D", MuCapZrP, true},
      {"CapNeutronX", "CapNeutronX[4]/D", CapNeutronX, true},
      {"CapNeutronP", "CapNeutronP[4]/D", CapNeutronP, true},
      {"CapProtonX", "CapProtonX[4]/D", CapProtonX, true},
      {"CapProtonP", "CapProtonP[4]/D", CapProtonP, true},
      {"CapGammaX", "CapGammaX[4]/D", CapGammaX, true},
      {"CapGammaP", "CapGammaP[4]/D", CapGammaP, true},
      {"ElectronStartX", "ElectronStartX[4]/D", ElectronStartX, true},
      {"ElectronStartP", "ElectronStartP[4]/D", ElectronStartP, true},
      {"ElectronStopX", "ElectronStopX[4]/D", ElectronStopX, true},
      {"ElectronStopP", "ElectronStopP[4]/D", ElectronStopP, true},
      {"GammaSignalX", "GammaSignalX[4]/D", GammaSignalX, true},
      {"GammaSignalP", "GammaSignalP[4]/D", GammaSignalP, true},
      {"MuBremsX", "MuBremsX[4]/D", MuBremsX, true},
      {"MuBremsP", "MuBremsP[4]/D", MuBremsP, true},
      {"GammaStartX", "GammaStartX[4]/D", GammaStartX, true},
      {"GammaStartP", "GammaStartP[4]/D", GammaStartP, true},
      {"GammaStartZrX", "GammaStartZrX[4]/D", GammaStartZrX, true},
      {"GammaStartZrP", "GammaStartZrP[4]/D", GammaStartZrP, true},
      {"GammaBinaX", "GammaBinaX[4]/D", GammaBinaX, true},
      {"GammaBinaP", "GammaBinaP[4]/D", GammaBinaP, true},
      {"ElectronBinaX", "ElectronBinaX[4]/D", ElectronBinaX, true},
      {"ElectronBinaP", "ElectronBinaP[4]/D", ElectronBinaP, true},
      {"RadCapX", "RadCapX[4]/D", RadCapX, true},
      {"RadCapP", "RadCapP[4]/D", RadCapP, true},
      {"GammaRadCapX", "GammaRadCapX[4]/D", GammaRadCapX, true},
      {"GammaRadCapP", "GammaRadCapP[4]/D", GammaRadCapP, true},
  }};
}

void RunAction::BeginOfRunAction(const G4Run* run) {
  G4cout << "### Run " << run->GetRunID() << " start ###" << G4endl;
  // From here on an interruption ends the run after an event, so no file is left half-made.
  StopSignal::Catch();
  OpenRoot();
  // Random-number status files of this run go to kRandomDirectory.
  G4RunManager::GetRunManager()->SetRandomNumberStoreDir(kRandomDirectory);
  // Seeding happens at the start of each run, after the file is opened, so every run with the flag
  // on draws new seeds.
  if (fAutoSeed) {
    AutoSeed();
  }
}

void RunAction::EndOfRunAction(const G4Run* run) {
  G4cout << "### Run " << run->GetRunID() << " end ###" << G4endl;
  // The file is closed before the engine status is saved. The status file is then checked by
  // opening it again, and a failure only warns.
  CloseRoot();
  CLHEP::HepRandom::saveEngineStatus(kEndOfRunStatusFile);
  if (!std::ifstream(kEndOfRunStatusFile).good()) {
    G4ExceptionDescription message;
    message << "The random-engine status could not be saved to " << kEndOfRunStatusFile << ".";
    G4Exception("RunAction::EndOfRunAction()", "RunAction004", JustWarning, message);
  }
  // After an interruption, the program ends here, its file complete.
  StopSignal::Release();
}

void RunAction::AutoSeed() {
  G4cout << "*******************" << G4endl << "*** AUTOSEED ON ***" << G4endl
         << "*******************" << G4endl;
  // Seconds since the epoch are mixed with a number drawn from the engine currently set.
  const auto now = static_cast<long>(std::time(nullptr));
  const G4double uniform = G4UniformRand();
  // The system's entropy makes runs and jobs started in the same second differ. It goes into
  // the first seed too, because some engines (HepJamesRandom) read only that one.
  std::random_device entropy;
  // Keeping 30 bits of entropy, and 31 bits for the first seed, makes both of them non-negative
  // longs.
  const long noise = static_cast<long>(entropy() & 0x3fffffffU);
  // The second seed lies between 0 and now, because the uniform draw lies between 0 and 1; the
  // trailing 0 ends the list.
  const long seeds[] = {(now ^ noise) & 0x7fffffffL,
                        static_cast<long>(static_cast<G4double>(now) * uniform), noise, 0};
  CLHEP::HepRandom::setTheSeeds(seeds, -1);
}

void RunAction::ReserveFileName() {
  const char* environment = std::getenv("MCOUTPUT");
  // An empty MCOUTPUT counts as unset, so the default prefix is used in that case too.
  const G4bool set = environment != nullptr && *environment != '\0';
  const G4String prefix = set ? G4String(environment) : G4String(kDefaultPrefix);
  if (!set) {
    G4cout << "MCOUTPUT is not set: the output goes to " << kDefaultPrefix << "<n>.root" << G4endl;
  }
  // Numbers are handed out in order within one working directory; exclusive creation keeps
  // them distinct also between directories that share a prefix, and never replaces a file.
  const LockFile lock(kLockFileName);
  for (G4int number = 1; number < std::numeric_limits<G4int>::max(); ++number) {
    const G4String name = prefix + std::to_string(number) + ".root";
    // O_EXCL makes creation fail with EEXIST when the name is taken, so the loop moves on. With
    // prefix "out" and "out1.root" present, an empty "out2.root" is created, closed and kept as
    // the reserved name.
    const int descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0) {
      ::close(descriptor);
      fFileName = name;
      G4cout << "Saving to: " << fFileName << G4endl;
      return;
    }
    // Any other error, such as a missing directory or no permission, is fatal rather than a reason
    // to try the next number.
    if (errno != EEXIST) {
      FailOnFile("RunAction::OpenRoot()", "RunAction001", name,
                 (G4String("cannot be created: ") + std::strerror(errno) + ".").c_str());
      return;
    }
  }
  FailOnFile("RunAction::OpenRoot()", "RunAction001", prefix + "<n>.root",
             "has no free number left.");
}

void RunAction::OpenRoot() {
  ReserveFileName();
  // Everything below is made in the new file, which owns it; ROOT's current directory is
  // restored afterwards, so objects others create later do not land in it.
  const TDirectory::TContext context;
  // RECREATE replaces the empty file reserved above; the last argument sets the compression level.
  fFile = TFile::Open(fFileName.c_str(), "RECREATE", "", kCompressionLevel);
  if (fFile == nullptr || fFile->IsZombie()) {
    // On failure the reserved placeholder is removed too, so no empty numbered file is left
    // behind.
    delete fFile;
    fFile = nullptr;
    ::unlink(fFileName.c_str());
    FailOnFile("RunAction::OpenRoot()", "RunAction002", fFileName, "cannot be opened by ROOT.");
    return;
  }
  fNtuple = new TNtuple("hits", "Hits", kColumnList, kNtupleBufferSize);
  fTree = new TTree("tree", "tarvo", kSplitLevel);
  for (const Branch& branch : fBranches) {
    // Each branch reads through its address at every FillTree, so these members must stay in place
    // for the whole run.
    fTree->Branch(branch.name, branch.address, branch.leaves, kBranchBufferSize);
  }
  fHistograms.Book();
  // The auto-saves write the ntuple and tree to the file as data accumulates, not only at
  // CloseRoot.
  fNtuple->SetAutoSave(kAutoSaveBytes);
  fTree->SetAutoSave(kAutoSaveBytes);
}

void RunAction::CloseRoot() {
  // fFile is null when OpenRoot failed or the file is already closed, and then a call does
  // nothing.
  if (fFile == nullptr) {
    return;
  }
  {
    // The file is made the current directory while its contents are written, and the previous
    // directory returns when this block ends.
    const TDirectory::TContext context(fFile);
    fNtuple->AutoSave("");
    fHistograms.Write();
    // Replaces the auto-saved copy, so the file holds one key per object.
    fTree->Write("", TObject::kOverwrite);
    // Close comes before the write-error check, because Close writes out the last buffers.
    fFile->Close();
  }
  const G4bool failed = fFile->TestBit(TFile::kWriteError);
  // The objects the file owns go with it, so the ntuple and tree pointers are only cleared, not
  // deleted.
  delete fFile;
  fFile = nullptr;
  fNtuple = nullptr;
  fTree = nullptr;
  fHistograms.Release();
  // A file with a write error is deleted rather than left incomplete under its number.
  if (failed) {
    ::unlink(fFileName.c_str());
    FailOnFile("RunAction::CloseRoot()", "RunAction003", fFileName,
               "could not be written completely and has been removed.");
  }
}

void RunAction::ClearVariable() {
  for (const Branch& branch : fBranches) {
    if (!branch.cleared) {
      continue;
    }
    // Each integer leaf in the table is a single value and is set to 0. Double leaves get kCleared
    // in every element: three for "PhotonuclearX[3]/D", one for "BhabhaE/D".
    if (IsIntegerLeaf(branch.leaves)) {
      *static_cast<G4int*>(branch.address) = 0;
    } else {
      auto* values = static_cast<G4double*>(branch.address);
      std::fill(values, values + LeafLength(branch.leaves), kCleared);
    }
  }
}

void RunAction::FillTuple(G4double eventNumber, G4double volumeID0, G4double volumeID1,
                          G4double volumeID2, G4double energyDeposit, G4double startX,
                          G4double startY, G4double startZ, G4double startT, G4double stopX,
                          G4double stopY, G4double stopZ, G4double stopT, G4double Ebirk,
                          G4double PID, G4double CreatorProcess) {
  const G4double columns[kColumns] = {
      eventNumber, volumeID0, volumeID1, volumeID2, energyDeposit, startX, startY, startZ,
      startT,      stopX,     stopY,     stopZ,     stopT,         Ebirk,  PID,    CreatorProcess};
  // TNtuple stores floats, so each double is narrowed to Float_t, in column order, before Fill.
  Float_t row[kColumns];
  std::copy(std::begin(columns), std::end(columns), row);
  fNtuple->Fill(row);
}

void RunAction::FillTree() {
  // Copies the current values of every branch member into one tree entry; this needs OpenRoot to
  // have run.
  fTree->Fill();
}

void RunAction::SEmomentum(const G4ThreeVector& v) {
  // MuPolarization must be set before this call, because the angle is taken against it.
  Set(EMomentum, v);
  const G4ThreeVector polarization(MuPolarization[0], MuPolarization[1], MuPolarization[2]);
  // Only the first element is replaced by the cosine. With polarisation (0, 0, 1) and v = (0, 0,
  // 2), norms is 2 and EMomentum[0] becomes 1, while [1] and [2] keep the y and z of v.
  const G4double norms = std::sqrt(polarization.mag2() * v.mag2());
  // Without a polarisation (or a momentum) the angle is undefined: marked as not set.
  EMomentum[0] = norms > 0. ? polarization.dot(v) / norms : kCleared;
}

void RunAction::Set(G4double* x, G4double* p, const G4ThreeVector& position, G4double time,
                    const G4ThreeVector& momentum, G4double energy) {
  Set(x, position);
  // The arrays are four-vectors: position and time in x, momentum and energy in p.
  x[3] = time;
  Set(p, momentum);
  p[3] = energy;
}

void RunAction::Set(G4double* x, G4double* p, const G4ThreeVector& position,
                    const G4ThreeVector& momentum, G4double value) {
  // This variant leaves x[3] as it was; only p[3] receives the value.
  Set(x, position);
  Set(p, momentum);
  p[3] = value;
}

void RunAction::Set(G4double* v, const G4ThreeVector& value) {
  // Writes only the first three elements; the fourth element, where there is one, is left to the
  // callers.
  v[0] = value.x();
  v[1] = value.y();
  v[2] = value.z();
}
