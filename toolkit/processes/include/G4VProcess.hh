// G4VProcess: base of every physics process. A process answers, for each of the three moments
// of a step (at rest, along the step, after the step), how far or how long the track may go
// before it acts (the GetPhysicalInteractionLength calls, GPIL) and what it then does (the
// DoIt calls, returning a particle change). Discrete interactions keep the number of mean free
// paths left, drawn from an exponential law when a track starts or after each interaction.
#ifndef G4VProcess_hh
#define G4VProcess_hh

#include <iosfwd>

#include "G4ForceCondition.hh"
#include "G4GPILSelection.hh"
#include "G4ParticleChange.hh"
#include "G4ProcessType.hh"
#include "globals.hh"

class G4ParticleDefinition;
class G4ProcessManager;
class G4ProcessTable;
class G4Step;
class G4Track;

class G4VProcess {
 public:
  G4VProcess(const G4String& aName = "NoName", G4ProcessType aType = fNotDefined);
  G4VProcess(const G4VProcess& right);
  G4VProcess& operator=(const G4VProcess&) = delete;
  virtual ~G4VProcess();

  G4bool operator==(const G4VProcess& right) const { return this == &right; }
  G4bool operator!=(const G4VProcess& right) const { return this != &right; }

  virtual G4VParticleChange* PostStepDoIt(const G4Track& track, const G4Step& stepData) = 0;
  virtual G4VParticleChange* AlongStepDoIt(const G4Track& track, const G4Step& stepData) = 0;
  virtual G4VParticleChange* AtRestDoIt(const G4Track& track, const G4Step& stepData) = 0;

  // A length; proposedSafety may be lowered; selection says whether the process may be named
  // as the one that limited the step.
  virtual G4double AlongStepGetPhysicalInteractionLength(const G4Track& track,
                                                         G4double previousStepSize,
                                                         G4double currentMinimumStep,
                                                         G4double& proposedSafety,
                                                         G4GPILSelection* selection) = 0;
  // A time (ns) until the process acts on the stopped track.
  virtual G4double AtRestGetPhysicalInteractionLength(const G4Track& track,
                                                      G4ForceCondition* condition) = 0;
  // A length until the process acts after a step.
  virtual G4double PostStepGetPhysicalInteractionLength(const G4Track& track,
                                                        G4double previousStepSize,
                                                        G4ForceCondition* condition) = 0;

  // The GPIL calls as the stepping manager makes them (scaled by the PIL factor).
  G4double PostStepGPIL(const G4Track& track, G4double previousStepSize,
                        G4ForceCondition* condition) {
    return thePILfactor * PostStepGetPhysicalInteractionLength(track, previousStepSize, condition);
  }
  G4double AlongStepGPIL(const G4Track& track, G4double previousStepSize,
                         G4double currentMinimumStep, G4double& proposedSafety,
                         G4GPILSelection* selection) {
    return AlongStepGetPhysicalInteractionLength(track, previousStepSize, currentMinimumStep,
                                                 proposedSafety, selection);
  }
  G4double AtRestGPIL(const G4Track& track, G4ForceCondition* condition) {
    return thePILfactor * AtRestGetPhysicalInteractionLength(track, condition);
  }

  virtual G4bool IsApplicable(const G4ParticleDefinition&) { return true; }
  virtual void BuildPhysicsTable(const G4ParticleDefinition&) {}
  virtual void PreparePhysicsTable(const G4ParticleDefinition&) {}
  virtual G4bool StorePhysicsTable(const G4ParticleDefinition*, const G4String&, G4bool) {
    return true;
  }
  virtual G4bool RetrievePhysicsTable(const G4ParticleDefinition*, const G4String&, G4bool) {
    return false;
  }
  const G4String& GetPhysicsTableFileName(const G4ParticleDefinition*, const G4String& directory,
                                          const G4String& tableName, G4bool ascii = false);

  const G4String& GetProcessName() const { return theProcessName; }
  G4ProcessType GetProcessType() const { return theProcessType; }
  void SetProcessType(G4ProcessType aType) { theProcessType = aType; }
  G4int GetProcessSubType() const { return theProcessSubType; }
  void SetProcessSubType(G4int value) { theProcessSubType = value; }
  static const G4String& GetProcessTypeName(G4ProcessType aType);

  // The process to name as a secondary's creator (itself unless a wrapper says otherwise).
  virtual const G4VProcess* GetCreatorProcess() const { return this; }

  // Called at the start and end of each track: a new track draws a fresh number of
  // interaction lengths.
  virtual void StartTracking(G4Track*);
  virtual void EndTracking();

  virtual void SetProcessManager(const G4ProcessManager*);
  virtual const G4ProcessManager* GetProcessManager();

  // Draws the number of mean free paths until the next interaction: -ln(u), u uniform.
  virtual void ResetNumberOfInteractionLengthLeft();
  G4double GetNumberOfInteractionLengthLeft() const { return theNumberOfInteractionLengthLeft; }
  G4double GetTotalNumberOfInteractionLengthTraversed() const;

  G4bool isAtRestDoItIsEnabled() const { return enableAtRestDoIt; }
  G4bool isAlongStepDoItIsEnabled() const { return enableAlongStepDoIt; }
  G4bool isPostStepDoItIsEnabled() const { return enablePostStepDoIt; }

  virtual void DumpInfo() const;
  virtual void ProcessDescription(std::ostream& outfile) const;

  void SetVerboseLevel(G4int value) { verboseLevel = value; }
  G4int GetVerboseLevel() const { return verboseLevel; }

  virtual void SetMasterProcess(G4VProcess* masterP) { masterProcessShadow = masterP; }
  const G4VProcess* GetMasterProcess() const { return masterProcessShadow; }
  virtual void BuildWorkerPhysicsTable(const G4ParticleDefinition& part) {
    BuildPhysicsTable(part);
  }
  virtual void PrepareWorkerPhysicsTable(const G4ParticleDefinition& part) {
    PreparePhysicsTable(part);
  }

  void SetPILfactor(G4double value) {
    if (value > 0.) thePILfactor = value;
  }
  G4double GetPILfactor() const { return thePILfactor; }

 protected:
  // Counts down the mean free paths used up by a step of the given length.
  void SubtractNumberOfInteractionLengthLeft(G4double prevStepSize);
  void ClearNumberOfInteractionLengthLeft() {
    theInitialNumberOfInteractionLength = -1.0;
    theNumberOfInteractionLengthLeft = -1.0;
  }

  const G4ProcessManager* aProcessManager = nullptr;
  G4VParticleChange* pParticleChange = nullptr;
  G4ParticleChange aParticleChange;
  G4double theNumberOfInteractionLengthLeft = -1.0;
  G4double currentInteractionLength = -1.0;
  G4double theInitialNumberOfInteractionLength = -1.0;
  G4String theProcessName;
  G4String thePhysicsTableFileName;
  G4ProcessType theProcessType = fNotDefined;
  G4int theProcessSubType = -1;
  G4double thePILfactor = 1.0;
  G4int verboseLevel = 0;
  G4bool enableAtRestDoIt = true;
  G4bool enableAlongStepDoIt = true;
  G4bool enablePostStepDoIt = true;

 private:
  G4VProcess* masterProcessShadow = nullptr;
  G4ProcessTable* fProcessTable = nullptr;
};

#endif
