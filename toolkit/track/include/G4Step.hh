// G4Step: one step of a track, from its pre-step point to its post-step point: the step length,
// the energy deposited along it (total and non-ionising), the secondaries of the track so far
// (and which of them this step made), and the first/last-step-in-volume flags. The stepping
// manager owns one step for all tracks and copies the post-step point into the pre-step point
// at the start of each step; UpdateTrack carries the post-step state into the track.
#ifndef G4Step_hh
#define G4Step_hh

#include <cstddef>
#include <vector>

#include "G4StepPoint.hh"
#include "G4SteppingControl.hh"
#include "G4ThreeVector.hh"
#include "G4TrackVector.hh"
#include "globals.hh"

class G4Track;

class G4Step {
 public:
  G4Step();
  ~G4Step();
  G4Step(const G4Step&);
  G4Step& operator=(const G4Step&);

  G4Track* GetTrack() const { return fpTrack; }
  void SetTrack(G4Track* value) { fpTrack = value; }

  G4StepPoint* GetPreStepPoint() const { return fpPreStepPoint; }
  void SetPreStepPoint(G4StepPoint* value);
  G4StepPoint* ResetPreStepPoint(G4StepPoint* value = nullptr);
  G4StepPoint* GetPostStepPoint() const { return fpPostStepPoint; }
  void SetPostStepPoint(G4StepPoint* value);
  G4StepPoint* ResetPostStepPoint(G4StepPoint* value = nullptr);

  G4double GetStepLength() const { return fStepLength; }
  void SetStepLength(G4double value) { fStepLength = value; }

  G4double GetTotalEnergyDeposit() const { return fTotalEnergyDeposit; }
  void SetTotalEnergyDeposit(G4double value) { fTotalEnergyDeposit = value; }
  void AddTotalEnergyDeposit(G4double value) { fTotalEnergyDeposit += value; }
  void ResetTotalEnergyDeposit() {
    fTotalEnergyDeposit = 0.;
    fNonIonizingEnergyDeposit = 0.;
  }
  G4double GetNonIonizingEnergyDeposit() const { return fNonIonizingEnergyDeposit; }
  void SetNonIonizingEnergyDeposit(G4double value) { fNonIonizingEnergyDeposit = value; }
  void AddNonIonizingEnergyDeposit(G4double value) { fNonIonizingEnergyDeposit += value; }
  void ResetNonIonizingEnergyDeposit() { fNonIonizingEnergyDeposit = 0.; }

  G4SteppingControl GetControlFlag() const { return fpSteppingControlFlag; }
  void SetControlFlag(G4SteppingControl StepControlFlag) {
    fpSteppingControlFlag = StepControlFlag;
  }

  G4ThreeVector GetDeltaPosition() const {
    return fpPostStepPoint->GetPosition() - fpPreStepPoint->GetPosition();
  }
  G4double GetDeltaTime() const {
    return fpPostStepPoint->GetLocalTime() - fpPreStepPoint->GetLocalTime();
  }
  G4ThreeVector GetDeltaMomentum() const {
    return fpPostStepPoint->GetMomentum() - fpPreStepPoint->GetMomentum();
  }
  G4double GetDeltaEnergy() const {
    return fpPostStepPoint->GetKineticEnergy() - fpPreStepPoint->GetKineticEnergy();
  }

  G4bool IsFirstStepInVolume() const { return fFirstStepInVolume; }
  G4bool IsLastStepInVolume() const { return fLastStepInVolume; }
  void SetFirstStepFlag() { fFirstStepInVolume = true; }
  void ClearFirstStepFlag() { fFirstStepInVolume = false; }
  void SetLastStepFlag() { fLastStepInVolume = true; }
  void ClearLastStepFlag() { fLastStepInVolume = false; }

  // Sets the step and both points up for the first step of a track.
  void InitializeStep(G4Track* aValue);
  // Starts a new step: the old post-step point becomes the pre-step point.
  void CopyPostToPreStepPoint();
  // Carries the post-step point's state into the track.
  void UpdateTrack();

  // The secondaries of the current track; the step owns the vector.
  const G4TrackVector* GetSecondary() const { return fSecondary; }
  G4TrackVector* GetfSecondary() { return fSecondary; }
  G4TrackVector* NewSecondaryVector();
  void DeleteSecondaryVector();
  void SetSecondary(G4TrackVector* value) { fSecondary = value; }
  // The secondaries made since the step began.
  std::size_t GetNumberOfSecondariesInCurrentStep() const;
  const std::vector<const G4Track*>* GetSecondaryInCurrentStep() const;

  void SetPointerToVectorOfAuxiliaryPoints(std::vector<G4ThreeVector>* vec) {
    fpVectorOfAuxiliaryPointsPointer = vec;
  }
  std::vector<G4ThreeVector>* GetPointerToVectorOfAuxiliaryPoints() const {
    return fpVectorOfAuxiliaryPointsPointer;
  }

 private:
  G4double fTotalEnergyDeposit = 0.;
  G4double fNonIonizingEnergyDeposit = 0.;
  G4StepPoint* fpPreStepPoint = nullptr;
  G4StepPoint* fpPostStepPoint = nullptr;
  G4double fStepLength = 0.;
  G4Track* fpTrack = nullptr;
  G4SteppingControl fpSteppingControlFlag = NormalCondition;
  G4bool fFirstStepInVolume = false;
  G4bool fLastStepInVolume = false;
  G4TrackVector* fSecondary = nullptr;
  std::size_t nSecondaryByLastStep = 0;
  // Refilled on each call; keeps its capacity so the stepping does not allocate.
  mutable std::vector<const G4Track*> secondaryInCurrentStep;
  std::vector<G4ThreeVector>* fpVectorOfAuxiliaryPointsPointer = nullptr;
};

#endif
