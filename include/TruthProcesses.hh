// TruthProcesses: the processes the truth recording looks for, found by their Geant4 names in
// the process lists of their particles once per run, so that the stepping loop compares
// pointers only: e+ "annihil" and "eIoni", mu+/mu- "muBrems", mu- "muMinusCaptureAtRest" and
// "RadiativeMuonCapture", the negative hadrons' "hBertiniCaptureAtRest", the photon's
// "photonNuclear" and the inelastic processes "pi+Inelastic", "pi-Inelastic",
// "protonInelastic", "neutronInelastic". A process the physics list lacks matches nothing.
// Decays are recognised by their process type instead (fDecay), whatever their name.

#ifndef TruthProcesses_hh
#define TruthProcesses_hh

#include <array>

#include "G4Types.hh"

class G4VProcess;

class TruthProcesses {
 public:
  void Resolve();

  static G4bool IsDecay(const G4VProcess* process);
  G4bool IsAnnihilation(const G4VProcess* process) const { return Is(process, fAnnihilation); }
  G4bool IsPositronIonisation(const G4VProcess* process) const {
    return Is(process, fPositronIonisation);
  }
  G4bool IsMuonBrems(const G4VProcess* process) const {
    return Is(process, fMuonBrems[0]) || Is(process, fMuonBrems[1]);
  }
  G4bool IsMuonCapture(const G4VProcess* process) const { return Is(process, fMuonCapture); }
  // A nuclear capture at rest of a mu- or of a negative hadron.
  G4bool IsCaptureAtRest(const G4VProcess* process) const {
    return IsMuonCapture(process) || Is(process, fHadronCapture);
  }
  G4bool IsRadiativeCapture(const G4VProcess* process) const {
    return Is(process, fRadiativeCapture);
  }
  G4bool IsPhotonuclear(const G4VProcess* process) const { return Is(process, fPhotonuclear); }
  G4bool IsInelastic(const G4VProcess* process) const;

 private:
  static G4bool Is(const G4VProcess* process, const G4VProcess* wanted) {
    return process != nullptr && process == wanted;
  }

  const G4VProcess* fAnnihilation = nullptr;
  const G4VProcess* fPositronIonisation = nullptr;
  std::array<const G4VProcess*, 2> fMuonBrems{};
  const G4VProcess* fMuonCapture = nullptr;
  const G4VProcess* fHadronCapture = nullptr;
  const G4VProcess* fRadiativeCapture = nullptr;
  const G4VProcess* fPhotonuclear = nullptr;
  std::array<const G4VProcess*, 4> fInelastic{};
};

#endif
