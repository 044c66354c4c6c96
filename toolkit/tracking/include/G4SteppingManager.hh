// G4SteppingManager: one step of a track, as Geant4 takes it: at rest the shortest at-rest time
// wins; in flight the post-step processes propose lengths (forced ones always act), the
// along-step ones cut the step (transportation last, with the safety), then the along-step and
// the selected post-step DoIts act. Secondaries get their creator process; the pre-step volume's
// detector and the stepping action see each step. The loop itself allocates nothing.
#ifndef G4SteppingManager_hh
#define G4SteppingManager_hh

#include <vector>

#include "G4ForceCondition.hh"
#include "G4GPILSelection.hh"
#include "G4StepStatus.hh"
#include "G4TouchableHandle.hh"
#include "G4TrackVector.hh"
#include "globals.hh"

class G4Navigator;
class G4ProcessVector;
class G4Step;
class G4StepPoint;
class G4Track;
class G4UserSteppingAction;
class G4VParticleChange;
class G4VPhysicalVolume;
class G4VProcess;
class G4VSensitiveDetector;
class G4VSteppingVerbose;

using G4SelectedAtRestDoItVector = std::vector<G4int>;
using G4SelectedAlongStepDoItVector = std::vector<G4int>;
using G4SelectedPostStepDoItVector = std::vector<G4int>;

// Keeps the state of the step in progress in plain fields. The getters return those fields by
// value or as the manager's own pointers, so callers see later changes rather than copies. The
// pointers and counters start at null or 0, and the status starts at fUndefined, which is the same
// value G4Step sets on a post-step point between steps.
class G4SteppingManager {
 public:
  G4SteppingManager();
  ~G4SteppingManager();
  // Copying is deleted, so no second manager can end up holding the same raw track, step and
  // process-list pointers.
  G4SteppingManager(const G4SteppingManager&) = delete;
  G4SteppingManager& operator=(const G4SteppingManager&) = delete;

  // A read-only view of the handle. GetfTouchableHandle returns the same member as a modifiable
  // reference.
  const G4TouchableHandle& GetTouchableHandle() { return TouchableHandle; }
  G4VPhysicalVolume* GetCurrentVolume() { return fCurrentVolume; }
  // These bounds start at 0, like the trigger indices further down.
  std::size_t GetMAXofPostStepLoops() { return MAXofPostStepLoops; }
  std::size_t GetMAXofAlongStepLoops() { return MAXofAlongStepLoops; }
  std::size_t GetMAXofAtRestLoops() { return MAXofAtRestLoops; }

  // Some getters are pairs that return the same member: GetTrack and GetfTrack, GetStep and
  // GetfStep, GetSecondary and GetfSecondary, and GetCurrentVolume and GetfCurrentVolume.
  G4Track* GetTrack() { return fTrack; }
  G4int GetverboseLevel() { return verboseLevel; }
  G4Step* GetStep() { return fStep; }
  // Stores the pointer as given; GetfNavigator returns null until this is called.
  void SetNavigator(G4Navigator* value) { fNavigator = value; }

  G4double GetPhysicalStep() { return PhysicalStep; }
  G4double GetGeomStepLength() { return GeomStepLength; }
  G4double GetTempInitVelocity() { return TempInitVelocity; }
  G4double GetTempVelocity() { return TempVelocity; }
  G4double GetMass() { return Mass; }
  G4double GetsumEnergyChange() { return sumEnergyChange; }
  G4VParticleChange* GetfParticleChange() { return fParticleChange; }
  G4Track* GetfTrack() { return fTrack; }
  G4TrackVector* GetSecondary() { return fSecondary; }
  G4TrackVector* GetfSecondary() { return fSecondary; }
  G4Step* GetfStep() { return fStep; }
  G4StepPoint* GetfPreStepPoint() { return fPreStepPoint; }
  G4StepPoint* GetfPostStepPoint() { return fPostStepPoint; }
  G4bool GetFirstStep() { return FirstStep; }
  G4StepStatus GetfStepStatus() { return fStepStatus; }
  G4VPhysicalVolume* GetfCurrentVolume() { return fCurrentVolume; }
  G4VSensitiveDetector* GetfSensitive() { return fSensitive; }
  G4VProcess* GetfCurrentProcess() { return fCurrentProcess; }

  // All six process vectors start null. Nothing in this class's inline members fills them.
  G4ProcessVector* GetfAtRestDoItVector() { return fAtRestDoItVector; }
  G4ProcessVector* GetfAlongStepDoItVector() { return fAlongStepDoItVector; }
  G4ProcessVector* GetfPostStepDoItVector() { return fPostStepDoItVector; }
  G4ProcessVector* GetfAtRestGetPhysIntVector() { return fAtRestGetPhysIntVector; }
  G4ProcessVector* GetfAlongStepGetPhysIntVector() { return fAlongStepGetPhysIntVector; }
  G4ProcessVector* GetfPostStepGetPhysIntVector() { return fPostStepGetPhysIntVector; }
  // Flags in GPIL order (G4ForceCondition values: InActivated, Forced, NotForced, ...).
  G4SelectedAtRestDoItVector* GetfSelectedAtRestDoItVector() { return &fSelectedAtRestDoItVector; }
  // Returns the address of a member vector, so the caller reads or edits the flags in place. The
  // pointer stays valid as long as the manager exists.
  G4SelectedPostStepDoItVector* GetfSelectedPostStepDoItVector() {
    return &fSelectedPostStepDoItVector;
  }

  G4double GetfPreviousStepSize() { return fPreviousStepSize; }
  G4int GetfN2ndariesAtRestDoIt() { return fN2ndariesAtRestDoIt; }
  G4int GetfN2ndariesAlongStepDoIt() { return fN2ndariesAlongStepDoIt; }
  G4int GetfN2ndariesPostStepDoIt() { return fN2ndariesPostStepDoIt; }
  G4Navigator* GetfNavigator() { return fNavigator; }
  G4TouchableHandle& GetfTouchableHandle() { return TouchableHandle; }
  std::size_t GetfAtRestDoItProcTriggered() { return fAtRestDoItProcTriggered; }
  std::size_t GetfPostStepDoItProcTriggered() { return fPostStepDoItProcTriggered; }
  // The condition starts as InActivated and the GPIL selection as CandidateForSelection until a
  // step changes them.
  G4ForceCondition GetfCondition() { return fCondition; }
  G4GPILSelection GetfGPILSelection() { return fGPILSelection; }
  G4double GetcurrentMinimumStep() { return currentMinimumStep; }
  G4double GetnumberOfInteractionLengthLeft() { return numberOfInteractionLengthLeft; }

  // One step of the current track; returns what limited it.
  G4StepStatus Stepping();
  // Locates a new track, sets up its first step and reports it when verbose.
  void SetInitialStep(G4Track* valueTrack);
  // Takes the process lists of the track's particle (fatal when it has no process manager).
  void GetProcessNumber();

  void SetVerboseLevel(G4int vLevel) { verboseLevel = vLevel; }
  void SetVerbose(G4VSteppingVerbose*);
  // Stores the action pointer as given; null, the default, leaves no user stepping action set.
  void SetUserAction(G4UserSteppingAction* apAction) { fUserSteppingAction = apAction; }
  G4UserSteppingAction* GetUserAction() { return fUserSteppingAction; }

 private:
  void DefinePhysicalStepLength();
  void InvokeAtRestDoItProcs();
  void InvokeAlongStepDoItProcs();
  void InvokePostStepDoItProcs();
  // np has the same std::size_t type as MAXofPostStepLoops and fPostStepDoItProcTriggered.
  void InvokePSDIP(std::size_t np);
  G4int ProcessSecondariesFromParticleChange();

  G4UserSteppingAction* fUserSteppingAction = nullptr;
  G4VSteppingVerbose* fVerbose = nullptr;
  // No getter exposes KillVerbose, fVerbose, CorrectedStep, PreStepPointIsGeom or proposedSafety.
  G4bool KillVerbose = false;

  G4double PhysicalStep = 0.;
  G4double GeomStepLength = 0.;
  G4double CorrectedStep = 0.;
  G4bool PreStepPointIsGeom = false;
  G4bool FirstStep = false;
  G4double TempInitVelocity = 0.;
  G4double TempVelocity = 0.;
  G4double Mass = 0.;
  G4double sumEnergyChange = 0.;

  G4VParticleChange* fParticleChange = nullptr;
  G4Track* fTrack = nullptr;
  // Declared with the same G4TrackVector type that G4Step uses for its secondary list.
  G4TrackVector* fSecondary = nullptr;
  G4Step* fStep = nullptr;
  G4StepPoint* fPreStepPoint = nullptr;
  G4StepPoint* fPostStepPoint = nullptr;
  G4VPhysicalVolume* fCurrentVolume = nullptr;
  G4VSensitiveDetector* fSensitive = nullptr;
  G4VProcess* fCurrentProcess = nullptr;

  G4ProcessVector* fAtRestDoItVector = nullptr;
  G4ProcessVector* fAlongStepDoItVector = nullptr;
  G4ProcessVector* fPostStepDoItVector = nullptr;
  G4ProcessVector* fAtRestGetPhysIntVector = nullptr;
  G4ProcessVector* fAlongStepGetPhysIntVector = nullptr;
  G4ProcessVector* fPostStepGetPhysIntVector = nullptr;
  std::size_t MAXofAtRestLoops = 0;
  std::size_t MAXofAlongStepLoops = 0;
  std::size_t MAXofPostStepLoops = 0;
  std::size_t fAtRestDoItProcTriggered = 0;
  std::size_t fPostStepDoItProcTriggered = 0;
  G4int fN2ndariesAtRestDoIt = 0;
  G4int fN2ndariesAlongStepDoIt = 0;
  G4int fN2ndariesPostStepDoIt = 0;

  G4Navigator* fNavigator = nullptr;
  G4int verboseLevel = 0;
  // Both selection vectors are held by value, which keeps the pointers from their getters valid.
  G4SelectedAtRestDoItVector fSelectedAtRestDoItVector;
  G4SelectedPostStepDoItVector fSelectedPostStepDoItVector;
  G4double fPreviousStepSize = 0.;
  // Held by value, so the manager keeps its own handle to the touchable.
  G4TouchableHandle TouchableHandle;
  G4StepStatus fStepStatus = fUndefined;
  G4double proposedSafety = 0.;
  G4double currentMinimumStep = 0.;
  G4double numberOfInteractionLengthLeft = 0.;
  G4ForceCondition fCondition = InActivated;
  G4GPILSelection fGPILSelection = CandidateForSelection;
};

#endif
