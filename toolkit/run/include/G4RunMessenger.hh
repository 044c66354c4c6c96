// G4RunMessenger: the /run/ commands of the run manager (initialize, beamOn, verbose,
// printProgress, dumpRegion, dumpCouples, optimizeGeometry, abort, abortCurrentEvent,
// geometryModified, reinitializeGeometry, physicsModified, storeRndmStatToEvent,
// numberOfThreads) and the /random/ commands (setDirectoryName, setSavingFlag, saveThisRun,
// saveThisEvent, resetEngineFrom, resetEngineFromEachEvent, setSeeds, saveEachEventFlag).
#ifndef G4RunMessenger_hh
#define G4RunMessenger_hh

#include "G4UImessenger.hh"

// Only the pointer type is needed here, so a forward declaration is enough and the header does not
// pull in the run manager.
class G4RunManager;
class G4UIcmdWithABool;
class G4UIcmdWithAString;
class G4UIcmdWithAnInteger;
class G4UIcmdWithoutParameter;
class G4UIcommand;
class G4UIdirectory;

// SetNewValue and GetCurrentValue both receive one of the command objects held below and act on
// the run manager given to the constructor.
class G4RunMessenger : public G4UImessenger {
 public:
  explicit G4RunMessenger(G4RunManager* runMgr);
  ~G4RunMessenger() override;

  void SetNewValue(G4UIcommand* command, G4String newValues) override;
  G4String GetCurrentValue(G4UIcommand* command) override;

 private:
  // Handles the beamOn command apart from the others, reading its parameters from newValues.
  void BeamOn(G4UIcommand* command, const G4String& newValues);
  // Handles the setSeeds command apart from the others, reading the seeds from the string in
  // newValues.
  void SetSeeds(G4UIcommand* command, const G4String& newValues);

  // The run manager handed to the constructor; the /run/ and /random/ commands act on it.
  G4RunManager* runManager;
  G4UIdirectory* runDirectory;
  G4UIdirectory* randomDirectory;
  G4UIcmdWithoutParameter* initCmd;
  // A plain G4UIcommand rather than one of the single-parameter command types, so beamOn can carry
  // more than one parameter.
  G4UIcommand* beamOnCmd;
  G4UIcmdWithAnInteger* verboseCmd;
  G4UIcmdWithAnInteger* printProgCmd;
  G4UIcmdWithAnInteger* nThreadsCmd;
  G4UIcmdWithAString* dumpRegCmd;
  G4UIcmdWithoutParameter* dumpCoupleCmd;
  G4UIcmdWithABool* optCmd;
  G4UIcmdWithABool* abortCmd;
  G4UIcmdWithoutParameter* abortEventCmd;
  G4UIcmdWithoutParameter* geomCmd;
  G4UIcmdWithoutParameter* geomRebCmd;
  G4UIcmdWithoutParameter* physCmd;
  G4UIcmdWithAnInteger* evModCmd;
  G4UIcmdWithAnInteger* storeRndmCmd;
  G4UIcmdWithAString* seedCmd;
  G4UIcmdWithAString* randDirCmd;
  G4UIcmdWithAnInteger* savingFlagCmd;
  G4UIcmdWithoutParameter* saveThisRunCmd;
  G4UIcmdWithoutParameter* saveThisEventCmd;
  G4UIcmdWithAString* restoreRandCmd;
  G4UIcmdWithABool* restoreRandCmdMT;
  G4UIcmdWithABool* saveEachEventCmd;
};

#endif
