/*
 * Exposes a physics list's cut, verbosity, dump and apply-cuts settings as UI commands bound to
 * this messenger. The constructor builds every command and its parameters; the UI then calls
 * SetNewValue, which picks the action by comparing the command pointer and parses multi-word
 * values with a string stream before calling into the physics list. GetCurrentValue reports the
 * live default cut and verbose level back to the UI. The destructor deletes the commands and then
 * the directory.
 */
#include "G4UserPhysicsListMessenger.hh"

#include <sstream>

#include "G4ParticleTable.hh"
#include "G4UIcmdWithADoubleAndUnit.hh"
#include "G4UIcmdWithAString.hh"
#include "G4UIcmdWithAnInteger.hh"
#include "G4UIcmdWithoutParameter.hh"
#include "G4UIcommand.hh"
#include "G4UIdirectory.hh"
#include "G4UIparameter.hh"
#include "G4UnitsTable.hh"
#include "G4VUserPhysicsList.hh"
#include "G4ios.hh"

namespace {

// Builds a heap parameter for a G4UIcommand; a null defaultValue leaves the parameter without a
// default, so it is then required unless marked omittable.
G4UIparameter* Parameter(const char* name, char type, G4bool omittable, const char* defaultValue) {
  auto* parameter = new G4UIparameter(name, type, omittable);
  if (defaultValue != nullptr) parameter->SetDefaultValue(defaultValue);
  return parameter;
}

}  // namespace

G4UserPhysicsListMessenger::G4UserPhysicsListMessenger(G4VUserPhysicsList* pParticleList)
    : thePhysicsList(pParticleList) {
  theDirectory = new G4UIdirectory("/run/particle/");
  theDirectory->SetGuidance("Commands for G4VUserPhysicsList.");

  setCutCmd = new G4UIcmdWithADoubleAndUnit("/run/setCut", this);
  setCutCmd->SetGuidance("Set default cut value ");
  setCutCmd->SetParameterName("cut", false);
  setCutCmd->SetDefaultUnit("mm");
  // The range check runs in the UI before SetNewValue, so a negative default cut never reaches the
  // physics list from this command.
  setCutCmd->SetRange("cut >=0.0");
  setCutCmd->AvailableForStates(G4State_PreInit, G4State_Idle);

  setCutForAGivenParticleCmd = new G4UIcommand("/run/setCutForAGivenParticle", this);
  setCutForAGivenParticleCmd->SetGuidance("Set a cut value to a specific particle ");
  setCutForAGivenParticleCmd->SetGuidance("Usage: /run/setCutForAGivenParticle  gamma  1. mm");
  auto* particleName = Parameter("particleName", 's', false, nullptr);
  // Only these four particle names pass the UI check.
  particleName->SetParameterCandidates("e- e+ gamma proton");
  setCutForAGivenParticleCmd->SetParameter(particleName);
  auto* cut = Parameter("cut", 'd', false, "1.");
  cut->SetParameterRange("cut>=0.0");
  setCutForAGivenParticleCmd->SetParameter(cut);
  auto* unit = Parameter("unit", 's', true, "mm");
  // Any length unit known to the units table is accepted; if the unit is omitted, the UI
  // substitutes "mm".
  unit->SetParameterCandidates(G4UIcommand::UnitsList("Length").c_str());
  setCutForAGivenParticleCmd->SetParameter(unit);
  setCutForAGivenParticleCmd->AvailableForStates(G4State_PreInit, G4State_Idle);

  getCutForAGivenParticleCmd = new G4UIcmdWithAString("/run/getCutForAGivenParticle", this);
  getCutForAGivenParticleCmd->SetGuidance("Get a cut value to a specific particle ");
  // The parameter is neither omittable nor filled from the current value, so a particle name must
  // always be given.
  getCutForAGivenParticleCmd->SetParameterName("particleName", false, false);
  getCutForAGivenParticleCmd->SetCandidates("e- e+ gamma proton");

  setCutRCmd = new G4UIcommand("/run/setCutForRegion", this);
  setCutRCmd->SetGuidance("Set cut value for a region");
  // The region name has no candidate list, so any string passes here; an unknown region is
  // reported later as a warning by G4VUserPhysicsList::SetCutValue.
  setCutRCmd->SetParameter(Parameter("Region", 's', false, nullptr));
  auto* regionCut = Parameter("cut", 'd', false, nullptr);
  regionCut->SetParameterRange("cut >=0.0");
  setCutRCmd->SetParameter(regionCut);
  auto* regionUnit = Parameter("Unit", 's', true, "mm");
  regionUnit->SetParameterCandidates(G4UIcommand::UnitsList("Length").c_str());
  setCutRCmd->SetParameter(regionUnit);
  setCutRCmd->AvailableForStates(G4State_PreInit, G4State_Idle);

  verboseCmd = new G4UIcmdWithAnInteger("/run/particle/verbose", this);
  verboseCmd->SetGuidance("Set the Verbose level of G4VUserPhysicsList.");
  verboseCmd->SetGuidance(" 0 : Silent (default)");
  verboseCmd->SetGuidance(" 1 : Display warning messages");
  verboseCmd->SetGuidance(" 2 : Display more");
  verboseCmd->SetParameterName("level", true);
  verboseCmd->SetDefaultValue(0);
  verboseCmd->SetRange("level >=0 && level <=3");

  dumpListCmd = new G4UIcmdWithoutParameter("/run/particle/dumpList", this);
  dumpListCmd->SetGuidance("Dump List of particles in G4VUserPhysicsList. ");

  dumpCutCmd = new G4UIcmdWithoutParameter("/run/particle/dumpCutValues", this);
  dumpCutCmd->SetGuidance("Dump a list of production threshold values in range and energy");
  dumpCutCmd->SetGuidance("for all registered material-cuts-couples.");
  dumpCutCmd->SetGuidance("Dumping is delayed until the next /run/beamOn.");
  // Restricted to Idle. It only flags the dump, which is printed later by
  // DumpCutValuesTableIfRequested.
  dumpCutCmd->AvailableForStates(G4State_Idle);

  applyCutsCmd = new G4UIcommand("/run/particle/applyCuts", this);
  applyCutsCmd->SetGuidance("Set applyCuts flag for a particle.");
  applyCutsCmd->SetGuidance(" Some EM processes which do not have infrared divergence");
  applyCutsCmd->SetGuidance("may generate gamma, e- and/or e+ with kinetic energies");
  applyCutsCmd->SetGuidance("below the production threshold. By setting this flag,");
  applyCutsCmd->SetGuidance("such secondaries below threshold are eliminated.");
  // Both parameters are omittable, so a bare "/run/particle/applyCuts" sets the flag to true for
  // all four particles.
  applyCutsCmd->SetParameter(Parameter("Flag", 's', true, "true"));
  auto* target = Parameter("Particle", 's', true, "all");
  target->SetParameterCandidates("e- e+ gamma proton all");
  applyCutsCmd->SetParameter(target);
  applyCutsCmd->AvailableForStates(G4State_PreInit, G4State_Init, G4State_Idle);
}

G4UserPhysicsListMessenger::~G4UserPhysicsListMessenger() {
  delete setCutCmd;
  delete setCutForAGivenParticleCmd;
  delete getCutForAGivenParticleCmd;
  delete setCutRCmd;
  delete verboseCmd;
  delete dumpListCmd;
  delete dumpCutCmd;
  delete applyCutsCmd;
  delete theDirectory;
}

// One stream is built from the whole value string and is read only by the commands that take
// several words.
void G4UserPhysicsListMessenger::SetNewValue(G4UIcommand* command, G4String newValues) {
  std::istringstream words(newValues);
  if (command == setCutCmd) {
    // GetNewDoubleValue applies the given unit, so "1 cm" arrives as 10 in internal length units
    // (mm).
    thePhysicsList->SetDefaultCutValue(setCutCmd->GetNewDoubleValue(newValues));
  } else if (command == setCutForAGivenParticleCmd) {
    G4String particle, unit;
    G4double cut = 0.;
    // For "gamma 2. cm", particle is "gamma", cut is 2 and unit is "cm"; ValueOf gives 10, so the
    // default gamma cut becomes 20 mm.
    words >> particle >> cut >> unit;
    thePhysicsList->SetCutValue(cut * G4UIcommand::ValueOf(unit.c_str()), particle);
  } else if (command == getCutForAGivenParticleCmd) {
    // The whole value string is the particle name, and the cut is printed in the length unit that
    // G4BestUnit picks.
    G4cout << "/run/particle/getCutForAGivenParticle " << newValues << " : "
           << G4BestUnit(thePhysicsList->GetCutValue(newValues), "Length") << G4endl;
  } else if (command == setCutRCmd) {
    G4String region, unit;
    G4double cut = 0.;
    words >> region >> cut >> unit;
    // The cut is applied to gamma, e-, e+ and proton in the named region.
    thePhysicsList->SetCutsForRegion(cut * G4UIcommand::ValueOf(unit.c_str()), region);
  } else if (command == verboseCmd) {
    thePhysicsList->SetVerboseLevel(G4UIcommand::ConvertToInt(newValues));
  } else if (command == dumpListCmd) {
    thePhysicsList->DumpList();
  } else if (command == dumpCutCmd) {
    thePhysicsList->DumpCutValuesTable();
  } else if (command == applyCutsCmd) {
    G4String flag, particle;
    words >> flag >> particle;
    // The particle word is always present, because the UI fills in "all" when it is omitted.
    thePhysicsList->SetApplyCuts(G4UIcommand::ConvertToBool(flag.c_str()), particle);
  }
}

// Only the default cut (in mm) and the verbose level have a current value; every other command
// gets an empty string.
G4String G4UserPhysicsListMessenger::GetCurrentValue(G4UIcommand* command) {
  if (command == setCutCmd) {
    return setCutCmd->ConvertToString(thePhysicsList->GetDefaultCutValue(), "mm");
  }
  if (command == verboseCmd) return G4UIcommand::ConvertToString(thePhysicsList->GetVerboseLevel());
  return "";
}
