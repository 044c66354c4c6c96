/*
 * Builds the /pileup/, /beam/ and /generator/ UI commands and passes each new value, with units
 * applied, to the PrimaryGeneratorAction it is given. Local helpers create the commands with their
 * guidance, parameter name, default and range. All of them accept input in the PreInit and Idle
 * states. SetNewValue finds the command by comparing pointers. The two file commands report the
 * generator's error text through CommandFailed rather than raising an exception. The destructor
 * deletes every command and directory this constructor made.
 */
#include "ParticleGunMessenger.hh"

#include "G4ApplicationState.hh"
#include "G4SystemOfUnits.hh"
#include "G4UIcmdWithABool.hh"
#include "G4UIcmdWithADouble.hh"
#include "G4UIcmdWithALongInt.hh"
#include "G4UIcmdWithAString.hh"
#include "G4UIdirectory.hh"
#include "PrimaryGeneratorAction.hh"

namespace {

// Keyword of /beam/particle for the default species, and of /generator/select for each choice.
const char* const kDefaultParticle = "default";
// These are the two keywords of /generator/select. SetNewValue checks only for the particle gun
// keyword.
const char* const kBeamGenerator = "beam";
const char* const kParticleGunGenerator = "particleGun";

G4UIdirectory* MakeDirectory(const char* path, const char* guidance) {
  auto* directory = new G4UIdirectory(path);
  directory->SetGuidance(guidance);
  return directory;
}

template <class Command>
Command* MakeCommand(const char* path, G4UImessenger* messenger, const char* guidance) {
  auto* command = new Command(path, messenger);
  command->SetGuidance(guidance);
  // Every command made through this helper is accepted only in the PreInit and Idle states.
  command->AvailableForStates(G4State_PreInit, G4State_Idle);
  return command;
}

// A number without unit; the range names the parameter `name`.
G4UIcmdWithADouble* MakeNumberCommand(const char* path, G4UImessenger* messenger,
                                      const char* guidance, const char* name, G4double value,
                                      const char* range) {
  auto* command = MakeCommand<G4UIcmdWithADouble>(path, messenger, guidance);
  // The parameter cannot be omitted. The range expression must use this same name, for example
  // "Rate >= 0" for "Rate".
  command->SetParameterName(name, false);
  command->SetDefaultValue(value);
  command->SetRange(range);
  return command;
}

G4UIcmdWithABool* MakeSwitchCommand(const char* path, G4UImessenger* messenger,
                                    const char* guidance) {
  auto* command = MakeCommand<G4UIcmdWithABool>(path, messenger, guidance);
  // A switch is off unless it is given a value.
  command->SetDefaultValue(false);
  return command;
}

G4UIcmdWithAString* MakeFileCommand(const char* path, G4UImessenger* messenger,
                                    const char* guidance) {
  auto* command = MakeCommand<G4UIcmdWithAString>(path, messenger, guidance);
  command->SetParameterName("path", false);
  return command;
}

}  // namespace

ParticleGunMessenger::ParticleGunMessenger(PrimaryGeneratorAction* generator)
    : fGenerator(generator) {
  fPileupDirectory = MakeDirectory("/pileup/", "Controls for the PileUp simulation");
  fBeamDirectory = MakeDirectory("/beam/", "Options for the beam generation");

  fPileupActiveCmd =
      MakeSwitchCommand("/pileup/Active", this, "If 1, activates the simulation of the pileup");
  fPileupRateCmd =
      MakeNumberCommand("/pileup/Rate", this, "Sets the beam rate in 1/seconds, default is 80000",
                        "Rate", 80000., "Rate >= 0");
  // The window must contain the trigger particle's time 0.
  fPileupTminCmd = MakeNumberCommand(
      "/pileup/Tmin", this, "Sets the lower bound of the time window in ns, default is -8000ns",
      "Tmin", -8000., "Tmin <= 0");
  fPileupTmaxCmd = MakeNumberCommand(
      "/pileup/Tmax", this, "Sets the upper bound of the time window in ns, default is +500ns",
      "Tmax", 500., "Tmax >= 0");
  fFromDataCmd = MakeSwitchCommand("/beam/FromData", this,
                                   "If 1, activates the beam simulation from the data");

  fParticleCmd = MakeCommand<G4UIcmdWithAString>(
      "/beam/particle", this, "Particle of the beam; default: e-, or mu- under pileup");
  fParticleCmd->SetParameterName("particle", false);
  // The accepted words are "default" followed by each name in kSpeciesNames, separated by spaces.
  // The UI rejects any other word.
  G4String candidates = kDefaultParticle;
  for (const std::string_view name : PrimaryGeneratorAction::kSpeciesNames) {
    candidates += " ";
    candidates += name;
  }
  fParticleCmd->SetCandidates(candidates.c_str());
  fParticleCmd->SetDefaultValue(kDefaultParticle);

  fRaysFileCmd = MakeFileCommand("/beam/raysFile", this,
                                 "Beam rays file of the ray-by-ray mode (x cm, x' mrad, y cm, "
                                 "y' mrad, p GeV/c per ray)");
  fDataFileCmd = MakeFileCommand("/beam/dataFile", this,
                                 "Beam data file of the correlated mode (x cm, x', y cm, y', "
                                 "p GeV/c per record)");
  fSkipRaysCmd = MakeCommand<G4UIcmdWithALongInt>(
      "/beam/skipRays", this,
      "Passes over the next N rays of the rays file (from the first again after the last)");
  // This line continues the guidance sentence of the line before.
  fSkipRaysCmd->SetGuidance("so that the jobs of one production start at different rays.");
  fSkipRaysCmd->SetParameterName("N", false);
  fSkipRaysCmd->SetRange("N >= 0");

  fGeneratorDirectory = MakeDirectory("/generator/", "Choice of the primary generator");
  fSelectCmd = MakeCommand<G4UIcmdWithAString>(
      "/generator/select", this,
      "beam: the beam (default); particleGun: the particle gun of the /gun/ commands");
  fSelectCmd->SetParameterName("generator", false);
  // The candidates string becomes "beam particleGun".
  fSelectCmd->SetCandidates((G4String(kBeamGenerator) + " " + kParticleGunGenerator).c_str());
  fSelectCmd->SetDefaultValue(kBeamGenerator);
}

// Commands are deleted before the directories that hold them.
ParticleGunMessenger::~ParticleGunMessenger() {
  delete fSelectCmd;
  delete fGeneratorDirectory;
  delete fSkipRaysCmd;
  delete fDataFileCmd;
  delete fRaysFileCmd;
  delete fParticleCmd;
  delete fFromDataCmd;
  delete fPileupTmaxCmd;
  delete fPileupTminCmd;
  delete fPileupRateCmd;
  delete fPileupActiveCmd;
  delete fBeamDirectory;
  delete fPileupDirectory;
}

void ParticleGunMessenger::SetNewValue(G4UIcommand* command, G4String value) {
  if (command == fPileupActiveCmd) {
    fGenerator->SetPileupActive(G4UIcmdWithABool::GetNewBoolValue(value));
  } else if (command == fPileupRateCmd) {
    // Dividing by s turns the number of events per second into internal units: 80000 becomes
    // 80000/s.
    fGenerator->SetPileupRate(G4UIcmdWithADouble::GetNewDoubleValue(value) / s);
  } else if (command == fPileupTminCmd) {
    // Tmin and Tmax are given as plain numbers in ns and multiplied into internal time units.
    fGenerator->SetPileupTmin(G4UIcmdWithADouble::GetNewDoubleValue(value) * ns);
  } else if (command == fPileupTmaxCmd) {
    fGenerator->SetPileupTmax(G4UIcmdWithADouble::GetNewDoubleValue(value) * ns);
  } else if (command == fFromDataCmd) {
    fGenerator->SetFromData(G4UIcmdWithABool::GetNewBoolValue(value));
  } else if (command == fParticleCmd) {
    // The keyword "default" becomes an empty name. The generator then uses e-, or mu- when pileup
    // is active.
    fGenerator->SetBeamParticle(value == kDefaultParticle ? G4String() : value);
  } else if (command == fRaysFileCmd) {
    // The generator returns an empty string when the new file was opened, and otherwise the reason
    // it was not.
    RefuseIf(command, fGenerator->SetRaysFile(value));
  } else if (command == fDataFileCmd) {
    RefuseIf(command, fGenerator->SetBeamDataFile(value));
  } else if (command == fSkipRaysCmd) {
    // The generator reduces the count modulo the number of rays.
    fGenerator->SkipRays(G4UIcmdWithALongInt::GetNewLongIntValue(value));
  } else if (command == fSelectCmd) {
    // Any value other than particleGun selects the beam.
    fGenerator->SetUseParticleGun(value == kParticleGunGenerator);
  }
}

void ParticleGunMessenger::RefuseIf(G4UIcommand* command, const G4String& reason) {
  // An empty reason means the setter succeeded, so the command does not fail.
  if (reason.empty()) {
    return;
  }
  G4ExceptionDescription description;
  description << reason;
  command->CommandFailed(description);
}
