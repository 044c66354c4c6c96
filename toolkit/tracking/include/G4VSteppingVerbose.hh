// G4VSteppingVerbose: the hooks through which the stepping manager reports its work when
// /tracking/verbose is above 0: the start of a track, each step, and the inner stages of a step.
// One instance serves the program; a user may install a subclass with SetInstance before the
// run manager is built.
#ifndef G4VSteppingVerbose_hh
#define G4VSteppingVerbose_hh

#include "G4StepStatus.hh"
#include "globals.hh"

class G4SteppingManager;
class G4Step;
class G4Track;

class G4VSteppingVerbose {
 public:
  virtual ~G4VSteppingVerbose();
  G4VSteppingVerbose(const G4VSteppingVerbose&) = delete;
  G4VSteppingVerbose& operator=(const G4VSteppingVerbose&) = delete;

  static void SetInstance(G4VSteppingVerbose* Instance);
  static G4VSteppingVerbose* GetInstance();
  static G4VSteppingVerbose* GetMasterInstance() { return GetInstance(); }
  static G4int GetSilent() { return Silent; }
  static void SetSilent(G4int fSilent) { Silent = fSilent; }
  static G4int GetSilentStepInfo() { return SilentStepInfo; }
  static void SetSilentStepInfo(G4int fSilent) { SilentStepInfo = fSilent; }
  static void SetVerboseLevel(G4int vLevel) { verboseLevel = vLevel; }
  static G4int GetVerboseLevel() { return verboseLevel; }

  virtual G4VSteppingVerbose* Clone() = 0;
  void SetManager(G4SteppingManager* fMan);
  void CopyState();

  virtual void NewStep() = 0;
  virtual void AtRestDoItInvoked() = 0;
  virtual void AlongStepDoItAllDone() = 0;
  virtual void PostStepDoItAllDone() = 0;
  virtual void AlongStepDoItOneByOne() = 0;
  virtual void PostStepDoItOneByOne() = 0;
  virtual void StepInfo() = 0;
  virtual void TrackingStarted() = 0;
  virtual void DPSLStarted() = 0;
  virtual void DPSLUserLimit() = 0;
  virtual void DPSLPostStep() = 0;
  virtual void DPSLAlongStep() = 0;
  virtual void VerboseTrack() = 0;
  virtual void VerboseParticleChange() = 0;

 protected:
  G4VSteppingVerbose();

  G4SteppingManager* fManager = nullptr;
  // Refreshed from the stepping manager by CopyState before each report.
  G4Track* fTrack = nullptr;
  const G4Step* fStep = nullptr;
  G4StepStatus fStepStatus = fUndefined;

  static G4int Silent;
  static G4int SilentStepInfo;
  static G4int verboseLevel;
};

#endif
