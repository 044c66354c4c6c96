// PhysicsOptions: what the physics list of detsim leaves to the user: the step cap of StepMax,
// the branching ratios of the heavy-neutrino muon decay (G4MuonDecayChannelM) and of the
// radiative pion decay (G4PionRadiativeDecayChannelMine), the decay bias that sends every pi+ to
// e+ nu_e, the radiative muon capture switch and the neutron time cut (MaxTimeCuts). The physics
// list reads them when it builds particles and processes; the step cap and the time cut go to the
// StepMax and MaxTimeCuts processes whenever they change, so they can change between runs.
// PhysicsListMessenger sets them by command.
//
// The default radiative pion branching ratio, 1.0825e-5 of all pi -> e nu gamma the channel
// generates, puts 73.86e-8 of pion decays into E_gamma > 10 MeV, theta_e_gamma > 40 degrees, the
// PIBETA measurement (M. Bychkov et al., Phys. Rev. Lett. 103 (2009) 051802): 6.823% of the
// channel's decays fall there.

#ifndef PhysicsOptions_hh
#define PhysicsOptions_hh

#include <cfloat>

#include "MaxTimeCuts.hh"
#include "globals.hh"

class PhysicsOptions {
 public:
  static constexpr G4double kDefaultRadiativePionBR = 1.0825e-5;

  // Length; 0 or below, or DBL_MAX (the default), means no cap.
  void SetStepMax(G4double length);
  G4double GetStepMax() const { return fStepMax; }

  // Fraction of mu+ decays into e+ nu_h nu_e; 0 (the default) leaves the channel out.
  void SetHeavyNeutrinoBR(G4double ratio) { fHeavyNeutrinoBR = ratio; }
  G4double GetHeavyNeutrinoBR() const { return fHeavyNeutrinoBR; }

  // Fraction of pi+ and pi- decays through G4PionRadiativeDecayChannelMine.
  void SetRadiativePionBR(G4double ratio) { fRadiativePionBR = ratio; }
  G4double GetRadiativePionBR() const { return fRadiativePionBR; }

  // Every pi+ decays to e+ nu_e (with or without a photon) instead of mostly mu+ nu_mu: a bias
  // for runs that study the pi+ -> e+ nu_e line (off by default).
  void SetForcePionToElectron(G4bool on) { fForcePionToElectron = on; }
  G4bool GetForcePionToElectron() const { return fForcePionToElectron; }

  // Radiative muon capture on mu- (off by default).
  void SetRadiativeMuonCapture(G4bool on) { fRadiativeMuonCapture = on; }
  G4bool GetRadiativeMuonCapture() const { return fRadiativeMuonCapture; }

  // Global time at which neutrons are killed.
  void SetNeutronMaxTime(G4double time);
  G4double GetNeutronMaxTime() const { return fNeutronMaxTime; }

  // Hands the step cap and the time cut to every StepMax and MaxTimeCuts process that particles
  // use; the physics list calls it once it has built its processes.
  void ApplyToProcesses() const;

 private:
  G4double fStepMax = DBL_MAX;
  G4double fHeavyNeutrinoBR = 0.0;
  G4double fRadiativePionBR = kDefaultRadiativePionBR;
  G4bool fForcePionToElectron = false;
  G4bool fRadiativeMuonCapture = false;
  G4double fNeutronMaxTime = MaxTimeCuts::kDefaultMaxTime;
};

#endif
