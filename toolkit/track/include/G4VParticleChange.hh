// G4VParticleChange: what a process proposes to do to a track in one of its DoIt calls: the true
// step length, local energy deposits, the new track status, the stepping control, the
// first/last-step-in-volume flags, the weight and the secondaries it made. The stepping
// manager applies it to the step with one of the three UpdateStepFor... calls, takes the
// secondaries and clears it. Each process owns its particle change and reuses it.
#ifndef G4VParticleChange_hh
#define G4VParticleChange_hh

#include <vector>

#include "G4SteppingControl.hh"
#include "G4TrackStatus.hh"
#include "globals.hh"

class G4Step;
class G4Track;

class G4VParticleChange {
 public:
  G4VParticleChange();
  virtual ~G4VParticleChange();
  G4VParticleChange(const G4VParticleChange&) = delete;
  G4VParticleChange& operator=(const G4VParticleChange&) = delete;

  G4bool operator==(const G4VParticleChange& right) const { return this == &right; }
  G4bool operator!=(const G4VParticleChange& right) const { return this != &right; }

  // Apply the proposed changes to the step (and its post-step point).
  virtual G4Step* UpdateStepForAtRest(G4Step* Step);
  virtual G4Step* UpdateStepForAlongStep(G4Step* Step);
  virtual G4Step* UpdateStepForPostStep(G4Step* Step);

  // Prepares the change for a DoIt call on the given track.
  virtual void Initialize(const G4Track&);

  G4double GetTrueStepLength() const { return theTrueStepLength; }
  void ProposeTrueStepLength(G4double truePathLength) { theTrueStepLength = truePathLength; }
  G4double GetLocalEnergyDeposit() const { return theLocalEnergyDeposit; }
  void ProposeLocalEnergyDeposit(G4double anEnergyPart) { theLocalEnergyDeposit = anEnergyPart; }
  G4double GetNonIonizingEnergyDeposit() const { return theNonIonizingEnergyDeposit; }
  void ProposeNonIonizingEnergyDeposit(G4double anEnergyPart) {
    theNonIonizingEnergyDeposit = anEnergyPart;
  }
  G4TrackStatus GetTrackStatus() const { return theStatusChange; }
  void ProposeTrackStatus(G4TrackStatus status) { theStatusChange = status; }
  const G4Track* GetCurrentTrack() const { return theCurrentTrack; }
  G4SteppingControl GetSteppingControl() const { return theSteppingControlFlag; }
  void ProposeSteppingControl(G4SteppingControl StepControlFlag) {
    theSteppingControlFlag = StepControlFlag;
  }
  G4bool GetFirstStepInVolume() const { return theFirstStepInVolume; }
  G4bool GetLastStepInVolume() const { return theLastStepInVolume; }
  void ProposeFirstStepInVolume(G4bool flag) { theFirstStepInVolume = flag; }
  void ProposeLastStepInVolume(G4bool flag) { theLastStepInVolume = flag; }

  // Announces how many secondaries will follow (reserves room for them).
  void SetNumberOfSecondaries(G4int totSecondaries);
  G4int GetNumberOfSecondaries() const { return theNumberOfSecondaries; }
  G4Track* GetSecondary(G4int anIndex) const { return theListOfSecondaries[anIndex]; }
  // The change takes the track; the stepping manager hands it on to the secondary list.
  void AddSecondary(G4Track* aSecondary);
  // Checks a secondary's energy and direction; true when it is fine.
  G4bool CheckSecondary(G4Track&);

  G4double GetWeight() const { return theParentWeight; }
  G4double GetParentWeight() const { return theParentWeight; }
  void ProposeWeight(G4double finalWeight);
  void ProposeParentWeight(G4double finalWeight) { ProposeWeight(finalWeight); }
  void SetParentWeightByProcess(G4bool) {}
  G4bool IsParentWeightSetByProcess() const { return true; }
  void SetSecondaryWeightByProcess(G4bool flag) { fSetSecondaryWeightByProcess = flag; }
  G4bool IsSecondaryWeightSetByProcess() const { return fSetSecondaryWeightByProcess; }

  // Forgets the secondaries (after the stepping manager has taken them).
  void Clear();

  void SetVerboseLevel(G4int vLevel) { verboseLevel = vLevel; }
  G4int GetVerboseLevel() const { return verboseLevel; }
  void ClearDebugFlag() { debugFlag = false; }
  void SetDebugFlag() { debugFlag = true; }
  G4bool GetDebugFlag() const { return debugFlag; }

  virtual void DumpInfo() const;
  // Checks the proposed change for consistency; true when it is fine.
  virtual G4bool CheckIt(const G4Track&);

 protected:
  // The parts of the update common to all three kinds of step.
  G4Step* UpdateStepInfo(G4Step* Step);
  void InitializeTrueStepLength(const G4Track&);
  void InitializeLocalEnergyDeposit();
  void InitializeSteppingControl();
  void InitializeParentWeight(const G4Track&);
  void InitializeStatusChange(const G4Track&);
  void InitializeSecondaries();
  void InitializeStepInVolumeFlags(const G4Track&);

  static const G4double accuracyForWarning;
  static const G4double accuracyForException;

  const G4Track* theCurrentTrack = nullptr;
  std::vector<G4Track*> theListOfSecondaries;
  G4TrackStatus theStatusChange = fAlive;
  G4SteppingControl theSteppingControlFlag = NormalCondition;
  G4double theLocalEnergyDeposit = 0.;
  G4double theNonIonizingEnergyDeposit = 0.;
  G4double theTrueStepLength = 0.;
  G4double theParentWeight = 1.;
  G4double theParentGlobalTime = 0.;
  G4int theNumberOfSecondaries = 0;
  G4int verboseLevel = 1;
  G4bool theFirstStepInVolume = false;
  G4bool theLastStepInVolume = false;
  G4bool isParentWeightProposed = false;
  G4bool fSetSecondaryWeightByProcess = false;
  G4bool debugFlag = false;
};

#endif
