// PhysicsListMessenger: the physics commands of detsim, under "/tarvo/physics/": the step cap of
// charged particles, the heavy-neutrino and radiative pion branching ratios, the pi+ -> e+ nu_e
// decay bias, the radiative muon capture switch and the neutron time cut. Each command writes one
// setting of PhysicsOptions. The branching ratios, the bias and the capture switch shape the decay
// tables and process lists, so they are taken only before /run/initialize; the step cap and the
// time cut also between runs.

#ifndef PhysicsListMessenger_hh
#define PhysicsListMessenger_hh

#include "G4UImessenger.hh"

class G4UIcmdWithABool;
class G4UIcmdWithADouble;
class G4UIcmdWithADoubleAndUnit;
class G4UIdirectory;
class PhysicsOptions;

class PhysicsListMessenger : public G4UImessenger {
 public:
  explicit PhysicsListMessenger(PhysicsOptions* options);
  ~PhysicsListMessenger() override;
  PhysicsListMessenger(const PhysicsListMessenger&) = delete;
  PhysicsListMessenger& operator=(const PhysicsListMessenger&) = delete;

  void SetNewValue(G4UIcommand* command, G4String value) override;

 private:
  G4UIcmdWithADouble* MakeBranchingRatioCommand(const char* name, const char* guidance);

  PhysicsOptions* fOptions;
  G4UIdirectory* fDirectory;
  G4UIcmdWithADoubleAndUnit* fStepMaxCmd;
  G4UIcmdWithADouble* fHeavyNeutrinoBRCmd;
  G4UIcmdWithADouble* fRadiativePionBRCmd;
  G4UIcmdWithABool* fForcePionToElectronCmd;
  G4UIcmdWithABool* fRadiativeCaptureCmd;
  G4UIcmdWithADoubleAndUnit* fNeutronTimeCmd;
};

#endif
