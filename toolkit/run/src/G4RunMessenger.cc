/*
 * Defines the /run/ and /random/ UI commands, each limited to given application states. It passes
 * accepted values on to the run manager. SetNewValue picks the action by comparing the command
 * pointer, and hands /run/beamOn and /random/setSeeds to helpers that check their text and report
 * errors through CommandFailed. GetCurrentValue reports five settings back to the UI. The
 * destructor deletes every command before the two directories that hold them.
 */
#include "G4RunMessenger.hh"

#include <fstream>
#include <sstream>
#include <vector>

#include "G4Exception.hh"
#include "G4ProductionCutsTable.hh"
#include "G4RunManager.hh"
#include "G4UIcmdWithABool.hh"
#include "G4UIcmdWithAString.hh"
#include "G4UIcmdWithAnInteger.hh"
#include "G4UIcmdWithoutParameter.hh"
#include "G4UIcommand.hh"
#include "G4UIcommandStatus.hh"
#include "G4UIdirectory.hh"
#include "G4UIparameter.hh"
#include "Randomize.hh"

// The run manager is only stored here; the destructor does not delete it.
G4RunMessenger::G4RunMessenger(G4RunManager* runMgr) : runManager(runMgr) {
  runDirectory = new G4UIdirectory("/run/");
  runDirectory->SetGuidance("Run control commands.");

  initCmd = new G4UIcmdWithoutParameter("/run/initialize", this);
  initCmd->SetGuidance("Initialize G4 kernel.");
  initCmd->AvailableForStates(G4State_PreInit, G4State_Idle);

  beamOnCmd = new G4UIcommand("/run/beamOn", this);
  beamOnCmd->SetGuidance("Start a Run.");
  beamOnCmd->SetGuidance("If G4 kernel is not initialized, it will be initialized.");
  beamOnCmd->SetGuidance("Default number of events to be processed is 1.");
  beamOnCmd->SetGuidance("The second and third arguments can be used for executing a macro file");
  beamOnCmd->SetGuidance("at the end of each event.");
  // The first parameter can be omitted and defaults to 1; it must not be negative.
  auto* numberOfEvent = new G4UIparameter("numberOfEvent", 'i', true);
  numberOfEvent->SetDefaultValue(1);
  numberOfEvent->SetParameterRange("numberOfEvent >= 0");
  beamOnCmd->SetParameter(numberOfEvent);
  // "***NULL***" means no macro; BeamOn turns it into a null pointer for the run manager.
  auto* macroFile = new G4UIparameter("macroFile", 's', true);
  macroFile->SetDefaultValue("***NULL***");
  beamOnCmd->SetParameter(macroFile);
  // -1 is the default and the lowest value allowed.
  auto* nSelect = new G4UIparameter("nSelect", 'i', true);
  nSelect->SetDefaultValue(-1);
  nSelect->SetParameterRange("nSelect>=-1");
  beamOnCmd->SetParameter(nSelect);
  beamOnCmd->AvailableForStates(G4State_Idle);

  verboseCmd = new G4UIcmdWithAnInteger("/run/verbose", this);
  verboseCmd->SetGuidance("Set the Verbose level of G4RunManager.");
  verboseCmd->SetGuidance(" 0 : Silent (default)");
  verboseCmd->SetGuidance(" 1 : Display main topics");
  verboseCmd->SetGuidance(" 2 : Display main topics + run summary");
  verboseCmd->SetGuidance(" 3 : Display main topics + run summary + event summary");
  verboseCmd->SetParameterName("level", true);
  verboseCmd->SetDefaultValue(0);
  verboseCmd->SetRange("level >=0 && level <=3");

  // No range is set, and an omitted value sends -1 to SetPrintProgress.
  printProgCmd = new G4UIcmdWithAnInteger("/run/printProgress", this);
  printProgCmd->SetGuidance("Set the frequency of printing out the progress of a run.");
  printProgCmd->SetGuidance("Given a number, every n-th event is printed; 0 prints none.");
  printProgCmd->SetParameterName("mod", true);
  printProgCmd->SetDefaultValue(-1);

  // Neither this command nor /run/eventModulo has a branch in SetNewValue, so the value passes the
  // range check and is then dropped.
  nThreadsCmd = new G4UIcmdWithAnInteger("/run/numberOfThreads", this);
  nThreadsCmd->SetGuidance("Set the number of threads to be used.");
  nThreadsCmd->SetGuidance("This run manager is sequential: the command is accepted and ignored.");
  nThreadsCmd->SetParameterName("nThreads", true);
  nThreadsCmd->SetDefaultValue(1);
  nThreadsCmd->SetRange("nThreads >0");
  nThreadsCmd->AvailableForStates(G4State_PreInit);

  evModCmd = new G4UIcmdWithAnInteger("/run/eventModulo", this);
  evModCmd->SetGuidance("Number of events sent to a worker thread at once.");
  evModCmd->SetGuidance("This run manager is sequential: the command is accepted and ignored.");
  evModCmd->SetParameterName("N", true);
  evModCmd->SetDefaultValue(0);
  evModCmd->SetRange("N >= 0");
  evModCmd->AvailableForStates(G4State_PreInit, G4State_Idle);

  // "**ALL**" is a marker that SetNewValue turns into a dump of every region.
  dumpRegCmd = new G4UIcmdWithAString("/run/dumpRegion", this);
  dumpRegCmd->SetGuidance("Dump region information.");
  dumpRegCmd->SetGuidance("In case name of a region is not given, all regions will be displayed.");
  dumpRegCmd->SetParameterName("regionName", true);
  dumpRegCmd->SetDefaultValue("**ALL**");
  dumpRegCmd->AvailableForStates(G4State_Idle);

  dumpCoupleCmd = new G4UIcmdWithoutParameter("/run/dumpCouples", this);
  dumpCoupleCmd->SetGuidance("Dump material-cuts-couple information.");
  dumpCoupleCmd->SetGuidance("Note that material-cuts-couple information is updated");
  dumpCoupleCmd->SetGuidance("after BeamOn has started.");
  dumpCoupleCmd->AvailableForStates(G4State_Idle);

  optCmd = new G4UIcmdWithABool("/run/optimizeGeometry", this);
  optCmd->SetGuidance("Set the optimization flag for geometry.");
  optCmd->SetGuidance("If it is set to TRUE, G4GeometryManager will optimize");
  optCmd->SetGuidance("the geometry definitions.");
  optCmd->SetParameterName("optimizeFlag", true);
  optCmd->SetDefaultValue(true);
  optCmd->AvailableForStates(G4State_PreInit, G4State_Idle);

  abortCmd = new G4UIcmdWithABool("/run/abort", this);
  abortCmd->SetGuidance("Abort current run processing.");
  abortCmd->SetGuidance(
      "If softAbort is false (default), currently processing event will be "
      "immediately aborted,");
  abortCmd->SetGuidance(
      "while softAbort is true, abortion occurs after processing the current "
      "event.");
  abortCmd->SetParameterName("softAbort", true);
  abortCmd->SetDefaultValue(false);
  // Run abort is allowed only while geometry is closed or an event is being processed.
  abortCmd->AvailableForStates(G4State_GeomClosed, G4State_EventProc);

  abortEventCmd = new G4UIcmdWithoutParameter("/run/abortCurrentEvent", this);
  abortEventCmd->SetGuidance("Abort currently processing event.");
  abortEventCmd->AvailableForStates(G4State_EventProc);

  // This command and the next both pass false to the run manager.
  geomCmd = new G4UIcmdWithoutParameter("/run/geometryModified", this);
  geomCmd->SetGuidance("Force geometry to be closed (re-voxellized) again.");
  geomCmd->SetGuidance("This command must be applied if geometry has been modified");
  geomCmd->SetGuidance(" after the first initialization (or BeamOn).");
  geomCmd->AvailableForStates(G4State_PreInit, G4State_Idle);

  geomRebCmd = new G4UIcmdWithoutParameter("/run/reinitializeGeometry", this);
  geomRebCmd->SetGuidance("Force geometry to be rebuilt once again.");
  geomRebCmd->SetGuidance("This command may be used even if geometry has not yet been modified.");
  geomRebCmd->AvailableForStates(G4State_PreInit, G4State_Idle);

  physCmd = new G4UIcmdWithoutParameter("/run/physicsModified", this);
  physCmd->SetGuidance("Force all physics tables recalculated again.");
  physCmd->AvailableForStates(G4State_PreInit, G4State_Idle);

  storeRndmCmd = new G4UIcmdWithAnInteger("/run/storeRndmStatToEvent", this);
  storeRndmCmd->SetGuidance("Flag to store rndm status to G4Event object.");
  storeRndmCmd->SetGuidance(" flag = 0 : not store (default)");
  storeRndmCmd->SetGuidance(" flag = 1 : status before primary particle generation is stored");
  storeRndmCmd->SetGuidance(
      " flag = 2 : status before event processing (after primary particle "
      "generation) is stored");
  storeRndmCmd->SetParameterName("flag", true);
  // If the flag is omitted, 1 is stored; the range allows 0, 1 and 2.
  storeRndmCmd->SetDefaultValue(1);
  storeRndmCmd->SetRange("flag>=0 && flag<3");
  storeRndmCmd->AvailableForStates(G4State_PreInit, G4State_Idle);

  randomDirectory = new G4UIdirectory("/random/");
  randomDirectory->SetGuidance("Random number status control commands.");

  seedCmd = new G4UIcmdWithAString("/random/setSeeds", this);
  seedCmd->SetGuidance("Initialize the random number generator with integer seed stream.");
  seedCmd->SetGuidance("Number of integers should be more than 1.");
  seedCmd->SetGuidance(
      "Actual number of integers to be used depends on the individual random "
      "number engine.");
  // The seed list cannot be omitted. SetSeeds checks the count and the integer format, not the UI
  // parameter.
  seedCmd->SetParameterName("IntArray", false);
  seedCmd->AvailableForStates(G4State_PreInit, G4State_Idle, G4State_GeomClosed);

  randDirCmd = new G4UIcmdWithAString("/random/setDirectoryName", this);
  randDirCmd->SetGuidance("Define the directory name of the rndm status files.");
  randDirCmd->SetGuidance("Directory will be created if it does not exist yet.");
  randDirCmd->SetParameterName("fileName", true);
  randDirCmd->SetDefaultValue("./");
  randDirCmd->AvailableForStates(G4State_PreInit, G4State_Idle, G4State_GeomClosed);

  savingFlagCmd = new G4UIcmdWithAnInteger("/random/setSavingFlag", this);
  savingFlagCmd->SetGuidance("The randomNumberStatus will be saved at :");
  savingFlagCmd->SetGuidance(
      "beginning of run (currentRun.rndm) and "
      "beginning of event (currentEvent.rndm) ");
  savingFlagCmd->SetParameterName("flag", true);
  savingFlagCmd->SetDefaultValue(1);
  // Any nonzero value is passed to the run manager as true.
  savingFlagCmd->SetRange("flag>=0 && flag<=1");
  savingFlagCmd->AvailableForStates(G4State_PreInit, G4State_Idle, G4State_GeomClosed);

  saveThisRunCmd = new G4UIcmdWithoutParameter("/random/saveThisRun", this);
  saveThisRunCmd->SetGuidance("copy currentRun.rndm to runXXX.rndm");
  saveThisRunCmd->AvailableForStates(G4State_Idle, G4State_GeomClosed, G4State_EventProc);

  saveThisEventCmd = new G4UIcmdWithoutParameter("/random/saveThisEvent", this);
  saveThisEventCmd->SetGuidance("copy currentEvent.rndm to runXXXevtYYY.rndm");
  saveThisEventCmd->AvailableForStates(G4State_EventProc);

  restoreRandCmd = new G4UIcmdWithAString("/random/resetEngineFrom", this);
  restoreRandCmd->SetGuidance("Reset the status of the rndm engine from a file.");
  restoreRandCmd->SetGuidance("See CLHEP manual for detail.");
  restoreRandCmd->SetGuidance("The engine status must be stored beforehand.");
  restoreRandCmd->SetGuidance(
      "Directory of the status file should be set by "
      "/random/setDirectoryName.");
  restoreRandCmd->SetParameterName("fileName", true);
  restoreRandCmd->SetDefaultValue("currentRun.rndm");
  restoreRandCmd->AvailableForStates(G4State_PreInit, G4State_Idle, G4State_GeomClosed);

  // At each event this flag switches engine restore from file through RestoreRndmEachEvent.
  restoreRandCmdMT = new G4UIcmdWithABool("/random/resetEngineFromEachEvent", this);
  restoreRandCmdMT->SetGuidance("Reset the status of the rndm engine from a file at each event.");
  restoreRandCmdMT->SetParameterName("flag", true);
  restoreRandCmdMT->SetDefaultValue(false);
  restoreRandCmdMT->AvailableForStates(G4State_PreInit, G4State_Idle);

  saveEachEventCmd = new G4UIcmdWithABool("/random/saveEachEventFlag", this);
  saveEachEventCmd->SetGuidance("Save random number status at beginning of each event.");
  saveEachEventCmd->SetGuidance("File name contains run and event numbers: runXXXevtYYY.rndm");
  saveEachEventCmd->SetParameterName("flag", true);
  saveEachEventCmd->SetDefaultValue(true);
  saveEachEventCmd->AvailableForStates(G4State_PreInit, G4State_Idle);
}

// Each command created in the constructor must appear in this list, or it is never deleted.
// Directories are deleted last.
G4RunMessenger::~G4RunMessenger() {
  for (G4UIcommand* command : std::vector<G4UIcommand*>{
           initCmd,        beamOnCmd,        verboseCmd,      printProgCmd,   nThreadsCmd,
           evModCmd,       dumpRegCmd,       dumpCoupleCmd,   optCmd,         abortCmd,
           abortEventCmd,  geomCmd,          geomRebCmd,      physCmd,        storeRndmCmd,
           seedCmd,        randDirCmd,       savingFlagCmd,   saveThisRunCmd, saveThisEventCmd,
           restoreRandCmd, restoreRandCmdMT, saveEachEventCmd}) {
    delete command;
  }
  delete randomDirectory;
  delete runDirectory;
}

// Reads up to three words. Words missing at the end keep the defaults set here, because extraction
// stops at the end of the stream. For example, "10" gives 10 events, no macro and select -1. "10
// run.mac 5" first checks that run.mac can be opened; if it cannot, the command fails and no run
// starts.
void G4RunMessenger::BeamOn(G4UIcommand* command, const G4String& newValues) {
  std::istringstream words(newValues);
  G4int numberOfEvents = 1;
  G4String macro = "***NULL***";
  G4int select = -1;
  words >> numberOfEvents >> macro >> select;
  if (macro != "***NULL***" && !std::ifstream(macro).good()) {
    G4ExceptionDescription message;
    message << "The macro file \"" << macro << "\" given to /run/beamOn cannot be read.";
    command->CommandFailed(fParameterUnreadable, message);
    return;
  }
  // The macro string lives until this function returns, so the pointer from c_str stays valid for
  // the whole BeamOn call.
  runManager->BeamOn(numberOfEvents, macro == "***NULL***" ? nullptr : macro.c_str(), select);
}

// Each word must be read fully as a long. For example, "12abc" reads 12 but does not reach eof, so
// it is rejected. "1 2" gives seeds 1 and 2. A single integer fails as out of range, and nothing
// is set in either failure case.
void G4RunMessenger::SetSeeds(G4UIcommand* command, const G4String& newValues) {
  std::istringstream words(newValues);
  std::vector<long> seeds;
  G4String word;
  while (words >> word) {
    std::istringstream number(word);
    long seed = 0;
    if (!(number >> seed) || !number.eof()) {
      G4ExceptionDescription message;
      message << "/random/setSeeds: \"" << word << "\" is not an integer; the seeds are not set.";
      command->CommandFailed(fParameterUnreadable, message);
      return;
    }
    seeds.push_back(seed);
  }
  if (seeds.size() < 2) {
    G4ExceptionDescription message;
    message << "/random/setSeeds needs at least two integers; the seeds are not set.";
    command->CommandFailed(fParameterOutOfRange, message);
    return;
  }
  // CLHEP reads the list up to its terminating zero.
  seeds.push_back(0);
  // The vector, with its final zero, stays alive until the engine call returns.
  CLHEP::HepRandom::setTheSeeds(seeds.data());
}

// The action is chosen by comparing pointers. Commands without a branch here, such as
// /run/numberOfThreads and /run/eventModulo, do nothing.
void G4RunMessenger::SetNewValue(G4UIcommand* command, G4String newValues) {
  if (command == initCmd) {
    runManager->Initialize();
  } else if (command == beamOnCmd) {
    BeamOn(command, newValues);
  } else if (command == verboseCmd) {
    runManager->SetVerboseLevel(G4UIcommand::ConvertToInt(newValues));
  } else if (command == printProgCmd) {
    runManager->SetPrintProgress(G4UIcommand::ConvertToInt(newValues));
  } else if (command == dumpRegCmd) {
    if (newValues == "**ALL**") {
      runManager->DumpRegion();
    } else {
      runManager->DumpRegion(newValues);
    }
  } else if (command == dumpCoupleCmd) {
    G4ProductionCutsTable::GetProductionCutsTable()->DumpCouples();
  } else if (command == optCmd) {
    runManager->SetGeometryToBeOptimized(G4UIcommand::ConvertToBool(newValues));
  } else if (command == abortCmd) {
    runManager->AbortRun(G4UIcommand::ConvertToBool(newValues));
  } else if (command == abortEventCmd) {
    runManager->AbortEvent();
  } else if (command == geomCmd) {
    // false is passed as the argument; the meaning of that flag is up to the run manager.
    runManager->GeometryHasBeenModified(false);
  } else if (command == geomRebCmd) {
    runManager->ReinitializeGeometry(false, false);
  } else if (command == physCmd) {
    runManager->PhysicsHasBeenModified();
  } else if (command == storeRndmCmd) {
    runManager->StoreRandomNumberStatusToG4Event(G4UIcommand::ConvertToInt(newValues));
  } else if (command == seedCmd) {
    SetSeeds(command, newValues);
  } else if (command == randDirCmd) {
    runManager->SetRandomNumberStoreDir(newValues);
  } else if (command == savingFlagCmd) {
    runManager->SetRandomNumberStore(G4UIcommand::ConvertToInt(newValues) != 0);
  } else if (command == saveThisRunCmd) {
    runManager->rndmSaveThisRun();
  } else if (command == saveThisEventCmd) {
    runManager->rndmSaveThisEvent();
  } else if (command == restoreRandCmd) {
    runManager->RestoreRandomNumberStatus(newValues);
  } else if (command == restoreRandCmdMT) {
    runManager->RestoreRndmEachEvent(G4UIcommand::ConvertToBool(newValues));
  } else if (command == saveEachEventCmd) {
    runManager->SetRandomNumberStorePerEvent(G4UIcommand::ConvertToBool(newValues));
  }
}

// Only verbose level, print progress, random directory, saving flag and optimisation flag are
// reported. Any other command gets an empty string.
G4String G4RunMessenger::GetCurrentValue(G4UIcommand* command) {
  if (command == verboseCmd) return G4UIcommand::ConvertToString(runManager->GetVerboseLevel());
  if (command == printProgCmd) return G4UIcommand::ConvertToString(runManager->GetPrintProgress());
  if (command == randDirCmd) return runManager->GetRandomNumberStoreDir();
  if (command == savingFlagCmd)
    return G4UIcommand::ConvertToString(runManager->GetRandomNumberStore());
  if (command == optCmd)
    return G4UIcommand::ConvertToString(runManager->GetGeometryToBeOptimized());
  return "";
}
