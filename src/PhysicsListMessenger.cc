/*
 * Defines the /tarvo/physics/ commands and stores each value in the PhysicsOptions it is given.
 * stepMax and neutronTimeCut are also accepted in the Idle state, and their setters push the new
 * value into existing processes at once. The branching-ratio and switch commands are PreInit only,
 * because PhysicsList reads those values when it builds the decay tables and processes.
 */
#include "PhysicsListMessenger.hh"

#include "G4UIcmdWithABool.hh"
#include "G4UIcmdWithADouble.hh"
#include "G4UIcmdWithADoubleAndUnit.hh"
#include "G4UIdirectory.hh"
#include "PhysicsOptions.hh"

PhysicsListMessenger::PhysicsListMessenger(PhysicsOptions* options) : fOptions(options) {
  fDirectory = new G4UIdirectory("/tarvo/physics/");
  fDirectory->SetGuidance("Physics options of the simulation.");

  fStepMaxCmd = new G4UIcmdWithADoubleAndUnit("/tarvo/physics/stepMax", this);
  fStepMaxCmd->SetGuidance("Set the maximum step length of charged particles (process StepMax),");
  fStepMaxCmd->SetGuidance("in every volume.");
  fStepMaxCmd->SetParameterName("stepMax", false);
  // The range excludes zero and negative lengths. The unit category then accepts any length unit,
  // with mm used when none is given.
  fStepMaxCmd->SetRange("stepMax>0.");
  fStepMaxCmd->SetUnitCategory("Length");
  fStepMaxCmd->SetDefaultUnit("mm");
  fStepMaxCmd->AvailableForStates(G4State_PreInit, G4State_Idle);

  fHeavyNeutrinoBRCmd = MakeBranchingRatioCommand(
      "/tarvo/physics/heavyNeutrinoBR",
      "Set the branching ratio of mu+ -> e+ nu_h nu_e (heavy neutrino of 60 MeV); 0 leaves the "
      "channel out.");
  fRadiativePionBRCmd = MakeBranchingRatioCommand(
      "/tarvo/physics/radiativePionBR",
      "Set the branching ratio of pi -> e nu gamma over the whole phase space the channel "
      "generates.");

  fForcePionToElectronCmd = new G4UIcmdWithABool("/tarvo/physics/forcePionToElectron", this);
  fForcePionToElectronCmd->SetGuidance("Make every pi+ decay to e+ nu_e (a bias, off by default).");
  fForcePionToElectronCmd->SetGuidance(
      "The pi+ -> e+ nu_e gamma share of these decays stays as set");
  fForcePionToElectronCmd->SetGuidance("by radiativePionBR; events carry no weight.");
  // The parameter can be omitted, and its default is true, so the bare command turns the bias on.
  fForcePionToElectronCmd->SetParameterName("on", true);
  fForcePionToElectronCmd->SetDefaultValue(true);
  // PreInit only, because PhysicsList reads this flag while it builds the pion decay tables.
  fForcePionToElectronCmd->AvailableForStates(G4State_PreInit);

  fRadiativeCaptureCmd = new G4UIcmdWithABool("/tarvo/physics/radiativeMuonCapture", this);
  fRadiativeCaptureCmd->SetGuidance("Switch radiative muon capture of mu- on or off.");
  fRadiativeCaptureCmd->SetGuidance("When on, every step of a mu- prints a line.");
  fRadiativeCaptureCmd->SetParameterName("on", true);
  fRadiativeCaptureCmd->SetDefaultValue(true);
  // PreInit only, because ConstructProcess decides from this flag whether the capture process is
  // added.
  fRadiativeCaptureCmd->AvailableForStates(G4State_PreInit);

  fNeutronTimeCmd = new G4UIcmdWithADoubleAndUnit("/tarvo/physics/neutronTimeCut", this);
  fNeutronTimeCmd->SetGuidance("Set the global time at which neutrons are killed.");
  fNeutronTimeCmd->SetParameterName("time", false);
  fNeutronTimeCmd->SetRange("time>0.");
  fNeutronTimeCmd->SetUnitCategory("Time");
  // A value with no unit is taken in microseconds.
  fNeutronTimeCmd->SetDefaultUnit("us");
  fNeutronTimeCmd->AvailableForStates(G4State_PreInit, G4State_Idle);
}

PhysicsListMessenger::~PhysicsListMessenger() {
  delete fStepMaxCmd;
  delete fHeavyNeutrinoBRCmd;
  delete fRadiativePionBRCmd;
  delete fForcePionToElectronCmd;
  delete fRadiativeCaptureCmd;
  delete fNeutronTimeCmd;
  // The directory is deleted after the commands in it.
  delete fDirectory;
}

G4UIcmdWithADouble* PhysicsListMessenger::MakeBranchingRatioCommand(const char* name,
                                                                    const char* guidance) {
  auto* command = new G4UIcmdWithADouble(name, this);
  command->SetGuidance(guidance);
  command->SetParameterName("BR", false);
  // Both ends are allowed: 0 leaves a channel out, and 1 gives it the whole decay.
  command->SetRange("BR>=0. && BR<=1.");
  command->AvailableForStates(G4State_PreInit);
  return command;
}

void PhysicsListMessenger::SetNewValue(G4UIcommand* command, G4String value) {
  if (command == fStepMaxCmd) {
    // The double-and-unit parser converts the value, with its unit, into internal units before it
    // is stored.
    fOptions->SetStepMax(G4UIcmdWithADoubleAndUnit::GetNewDoubleValue(value));
  } else if (command == fHeavyNeutrinoBRCmd) {
    fOptions->SetHeavyNeutrinoBR(G4UIcmdWithADouble::GetNewDoubleValue(value));
  } else if (command == fRadiativePionBRCmd) {
    fOptions->SetRadiativePionBR(G4UIcmdWithADouble::GetNewDoubleValue(value));
  } else if (command == fForcePionToElectronCmd) {
    fOptions->SetForcePionToElectron(G4UIcmdWithABool::GetNewBoolValue(value));
  } else if (command == fRadiativeCaptureCmd) {
    fOptions->SetRadiativeMuonCapture(G4UIcmdWithABool::GetNewBoolValue(value));
  } else if (command == fNeutronTimeCmd) {
    fOptions->SetNeutronMaxTime(G4UIcmdWithADoubleAndUnit::GetNewDoubleValue(value));
  }
}
