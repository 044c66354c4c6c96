/*
 * Advances one track a step at a time for the tracking manager, which calls SetInitialStep and
 * then GetProcessNumber once per track, and then Stepping once per step. Each step first picks its
 * length as the shortest proposal of the post-step and then the along-step processes. It then runs
 * every along-step DoIt, and then the selected post-step DoIts in the reverse of their query
 * order. A track at rest goes through the at-rest processes instead. Secondaries from every DoIt
 * land in the step's own vector, which the tracking manager reads and clears, and the selection
 * flags of one step are read by the DoIt loops of the same step.
 */
#include "G4SteppingManager.hh"

#include <algorithm>
#include <cfloat>

#include "G4Exception.hh"
#include "G4GeometryTolerance.hh"
#include "G4LogicalVolume.hh"
#include "G4Navigator.hh"
#include "G4ParticleDefinition.hh"
#include "G4ProcessManager.hh"
#include "G4ProcessVector.hh"
#include "G4Step.hh"
#include "G4SteppingVerbose.hh"
#include "G4TouchableHistory.hh"
#include "G4Track.hh"
#include "G4TransportationManager.hh"
#include "G4UserSteppingAction.hh"
#include "G4VPhysicalVolume.hh"
#include "G4VProcess.hh"
#include "G4VSensitiveDetector.hh"
#include "G4ios.hh"

// The manager owns the step it creates and uses the navigator that the transportation manager
// keeps for tracking.
G4SteppingManager::G4SteppingManager()
    : fStep(new G4Step),
      fNavigator(G4TransportationManager::GetTransportationManager()->GetNavigatorForTracking()) {
  // fSecondary is the step's own vector, so pushing a secondary here also adds it to what the step
  // and the tracking manager see; the reserve lets the first 64 secondaries be stored without
  // reallocation.
  fSecondary = fStep->GetfSecondary();
  fSecondary->reserve(64);
  fPreStepPoint = fStep->GetPreStepPoint();
  fPostStepPoint = fStep->GetPostStepPoint();
  // A verbose instance set globally is shared and not owned; only the default made here is owned,
  // as KillVerbose records, and the destructor deletes it.
  fVerbose = G4VSteppingVerbose::GetInstance();
  if (fVerbose == nullptr) {
    fVerbose = new G4SteppingVerbose;
    KillVerbose = true;
  }
  fVerbose->SetManager(this);
}

G4SteppingManager::~G4SteppingManager() {
  // Secondaries still in the vector belong to the manager and are deleted. The user stepping
  // action is owned as well.
  for (G4Track* secondary : *fSecondary) delete secondary;
  fSecondary->clear();
  delete fStep;
  delete fUserSteppingAction;
  if (KillVerbose) delete fVerbose;
}

// After this call the manager owns no verbose object; it deletes the previous one only if it made
// it itself.
void G4SteppingManager::SetVerbose(G4VSteppingVerbose* yourVerbose) {
  if (KillVerbose) delete fVerbose;
  fVerbose = yourVerbose;
  KillVerbose = false;
  fVerbose->SetManager(this);
}

// Needs fTrack, so it runs after SetInitialStep. The return keeps a null manager from being
// dereferenced if the fatal exception does not abort.
void G4SteppingManager::GetProcessNumber() {
  G4ProcessManager* manager = fTrack->GetDefinition()->GetProcessManager();
  if (manager == nullptr) {
    G4ExceptionDescription message;
    message << "The particle " << fTrack->GetDefinition()->GetParticleName()
            << " has no process manager: the physics list did not set it up.";
    G4Exception("G4SteppingManager::GetProcessNumber()", "Tracking0051", FatalException, message);
    return;
  }
  fAtRestDoItVector = manager->GetAtRestProcessVector(typeDoIt);
  fAtRestGetPhysIntVector = manager->GetAtRestProcessVector(typeGPIL);
  fAlongStepDoItVector = manager->GetAlongStepProcessVector(typeDoIt);
  fAlongStepGetPhysIntVector = manager->GetAlongStepProcessVector(typeGPIL);
  fPostStepDoItVector = manager->GetPostStepProcessVector(typeDoIt);
  fPostStepGetPhysIntVector = manager->GetPostStepProcessVector(typeGPIL);
  // The counts come from the DoIt vectors, and the loops use them to index the matching GPIL
  // vectors as well.
  MAXofAtRestLoops = fAtRestDoItVector->entries();
  MAXofAlongStepLoops = fAlongStepDoItVector->entries();
  MAXofPostStepLoops = fPostStepDoItVector->entries();
  // Only grows: after the first few tracks the stepping no longer allocates.
  fSelectedAtRestDoItVector.resize(std::max(fSelectedAtRestDoItVector.size(), MAXofAtRestLoops));
  fSelectedPostStepDoItVector.resize(
      std::max(fSelectedPostStepDoItVector.size(), MAXofPostStepLoops));
  // Every slot is reset, including the slots above the current count that are left over from a
  // particle with more processes.
  fSelectedAtRestDoItVector.assign(fSelectedAtRestDoItVector.size(), InActivated);
  fSelectedPostStepDoItVector.assign(fSelectedPostStepDoItVector.size(), InActivated);
}

// Resets all per-track stepping state, so that nothing from the previous track leaks into the
// first step of this one.
void G4SteppingManager::SetInitialStep(G4Track* valueTrack) {
  PreStepPointIsGeom = false;
  FirstStep = true;
  fParticleChange = nullptr;
  fPreviousStepSize = 0.;
  fStepStatus = fUndefined;
  fTrack = valueTrack;
  Mass = fTrack->GetDynamicParticle()->GetMass();
  PhysicalStep = 0.;
  GeomStepLength = 0.;
  TempInitVelocity = 0.;
  TempVelocity = 0.;
  sumEnergyChange = 0.;

  // A suspended or postponed track resumes as alive.
  if (fTrack->GetTrackStatus() == fSuspend || fTrack->GetTrackStatus() == fPostponeToNextEvent) {
    fTrack->SetTrackStatus(fAlive);
  }
  // With no kinetic energy the first call to Stepping takes the at-rest branch.
  if (fTrack->GetKineticEnergy() <= 0.) fTrack->SetTrackStatus(fStopButAlive);

  const G4ThreeVector direction = fTrack->GetMomentumDirection();
  // A track with no touchable is located from the top of the geometry.
  if (!fTrack->GetTouchableHandle()) {
    fNavigator->LocateGlobalPointAndSetup(fTrack->GetPosition(), &direction, false, false);
  } else {
    // A secondary starts where its parent was: search from the parent's volume down.
    fNavigator->ResetHierarchyAndLocate(
        fTrack->GetPosition(), direction,
        *static_cast<const G4TouchableHistory*>(fTrack->GetTouchableHandle()()));
  }
  // The same handle becomes both current and next, because Stepping starts by copying next into
  // current. Only primaries record it as their origin.
  TouchableHandle = fNavigator->CreateTouchableHistoryHandle();
  fTrack->SetTouchableHandle(TouchableHandle);
  fTrack->SetNextTouchableHandle(TouchableHandle);
  if (fTrack->GetParentID() == 0) fTrack->SetOriginTouchableHandle(TouchableHandle);

  fCurrentVolume = TouchableHandle->GetVolume();
  // The vertex is recorded only before the first step, so a resumed track keeps the vertex it had.
  if (fTrack->GetCurrentStepNumber() == 0) {
    fTrack->SetVertexPosition(fTrack->GetPosition());
    fTrack->SetVertexMomentumDirection(fTrack->GetMomentumDirection());
    fTrack->SetVertexKineticEnergy(fTrack->GetKineticEnergy());
    fTrack->SetLogicalVolumeAtVertex(fCurrentVolume != nullptr ? fCurrentVolume->GetLogicalVolume()
                                                               : nullptr);
  }

  // Outside the world, a primary is fatal and a secondary is killed with a warning. The early
  // return leaves the step uninitialised, and the tracking loop never runs for a killed track.
  if (fCurrentVolume == nullptr) {
    if (fTrack->GetParentID() == 0) {
      G4ExceptionDescription message;
      message << "Primary particle starting at " << fTrack->GetPosition()
              << " is outside of the world volume.";
      G4Exception("G4SteppingManager::SetInitialStep()", "Tracking0010", FatalException, message);
    }
    fTrack->SetTrackStatus(fStopAndKill);
    G4cout << "WARNING - G4SteppingManager::SetInitialStep(): initial track position is outside "
              "the world: "
           << fTrack->GetPosition() << G4endl;
    return;
  }
  fStep->InitializeStep(fTrack);
  if (verboseLevel > 0) fVerbose->TrackingStarted();
}

G4StepStatus G4SteppingManager::Stepping() {
  // The end point of the last step becomes the start of this one, and the next touchable found by
  // the last step becomes the current one.
  fStep->CopyPostToPreStepPoint();
  fStep->ResetTotalEnergyDeposit();
  fTrack->SetTouchableHandle(fTrack->GetNextTouchableHandle());
  // The per-step counts of secondaries are read by the verbose output.
  fN2ndariesAtRestDoIt = 0;
  fN2ndariesAlongStepDoIt = 0;
  fN2ndariesPostStepDoIt = 0;
  fCurrentVolume = fStep->GetPreStepPoint()->GetPhysicalVolume();
  fStep->SetPointerToVectorOfAuxiliaryPoints(nullptr);

  if (fTrack->GetTrackStatus() == fStopButAlive) {
    // A step at rest has no length, also when no at-rest process is there to act.
    fStep->SetStepLength(0.);
    fTrack->SetStepLength(0.);
    if (MAXofAtRestLoops > 0) {
      InvokeAtRestDoItProcs();
      fStepStatus = fAtRestDoItProc;
      fStep->GetPostStepPoint()->SetStepStatus(fStepStatus);
    }
    // Nothing can follow a step at rest.
    fTrack->SetTrackStatus(fStopAndKill);
  } else {
    // The order matters: the length is chosen first, then the along-step DoIts act, the track is
    // updated, the safety is set, and the post-step DoIts act last.
    DefinePhysicalStepLength();
    fStep->SetStepLength(PhysicalStep);
    fTrack->SetStepLength(PhysicalStep);
    GeomStepLength = PhysicalStep;
    fStep->GetPostStepPoint()->SetStepStatus(fStepStatus);
    InvokeAlongStepDoItProcs();
    fStep->UpdateTrack();
    // The safety left at the end point is the smallest safety proposed minus the distance moved,
    // but never below the surface tolerance. Example: a proposed safety of 5 mm and a 3 mm step
    // leave 2 mm, while a 1 mm safety and a 4 mm step give the tolerance.
    const G4double tolerance = G4GeometryTolerance::GetInstance()->GetSurfaceTolerance();
    fStep->GetPostStepPoint()->SetSafety(std::max(proposedSafety - GeomStepLength, tolerance));
    InvokePostStepDoItProcs();
  }

  // The length is read back from the step rather than taken from PhysicalStep, so it is the length
  // left after the DoIts updated the step.
  fTrack->AddTrackLength(fStep->GetStepLength());
  fPreviousStepSize = fStep->GetStepLength();
  fStep->SetTrack(fTrack);
  if (verboseLevel > 0) fVerbose->StepInfo();

  // The pre-step volume decides which sensitive detector sees the step, and a process can suppress
  // the hit with AvoidHitInvocation. The user action runs after the hit.
  fCurrentVolume = fStep->GetPreStepPoint()->GetPhysicalVolume();
  if (fCurrentVolume != nullptr && fStep->GetControlFlag() != AvoidHitInvocation) {
    fSensitive = fStep->GetPreStepPoint()->GetSensitiveDetector();
    if (fSensitive != nullptr) fSensitive->Hit(fStep);
  }
  if (fUserSteppingAction != nullptr) fUserSteppingAction->UserSteppingAction(fStep);
  FirstStep = false;
  return fStepStatus;
}

void G4SteppingManager::DefinePhysicalStepLength() {
  // DBL_MAX means no limit yet, and a trigger index equal to the process count means no post-step
  // process won.
  PhysicalStep = DBL_MAX;
  fPostStepDoItProcTriggered = MAXofPostStepLoops;

  for (std::size_t np = 0; np < MAXofPostStepLoops; ++np) {
    fCurrentProcess = (*fPostStepGetPhysIntVector)[static_cast<G4int>(np)];
    if (fCurrentProcess == nullptr) {
      fSelectedPostStepDoItVector[np] = InActivated;
      continue;
    }
    // Each process returns the length it proposes and sets fCondition, which decides how its DoIt
    // is selected below.
    const G4double length = fCurrentProcess->PostStepGPIL(*fTrack, fPreviousStepSize, &fCondition);
    switch (fCondition) {
      case ExclusivelyForced:
        fSelectedPostStepDoItVector[np] = ExclusivelyForced;
        fStepStatus = fExclusivelyForcedProc;
        fStep->GetPostStepPoint()->SetProcessDefinedStep(fCurrentProcess);
        break;
      case Conditionally:
        G4Exception("G4SteppingManager::DefinePhysicalStepLength()", "Tracking1001", FatalException,
                    "The force condition 'Conditionally' is not supported.");
        break;
      case Forced:
        fSelectedPostStepDoItVector[np] = Forced;
        break;
      case StronglyForced:
        fSelectedPostStepDoItVector[np] = StronglyForced;
        break;
      default:
        fSelectedPostStepDoItVector[np] = InActivated;
        break;
    }
    // An exclusively forced process returns before the along-step queries, and the processes after
    // it are deselected.
    if (fCondition == ExclusivelyForced) {
      // This process alone defines the step; the along-step processes are skipped.
      for (std::size_t rest = np + 1; rest < MAXofPostStepLoops; ++rest) {
        fSelectedPostStepDoItVector[rest] = InActivated;
      }
      return;
    }
    // The comparison is strict, so on a tie the earlier process keeps the step. Example: proposals
    // of 5, 3 and 3 mm select index 1.
    if (length < PhysicalStep) {
      PhysicalStep = length;
      fStepStatus = fPostStepDoItProc;
      fPostStepDoItProcTriggered = np;
      fStep->GetPostStepPoint()->SetProcessDefinedStep(fCurrentProcess);
    }
  }
  // The winner is marked NotForced only if nothing else selected it, so a forced winner keeps its
  // flag and still runs.
  if (fPostStepDoItProcTriggered < MAXofPostStepLoops &&
      fSelectedPostStepDoItVector[fPostStepDoItProcTriggered] == InActivated) {
    fSelectedPostStepDoItVector[fPostStepDoItProcTriggered] = NotForced;
  }

  proposedSafety = DBL_MAX;
  // Each along-step process receives the smallest safety found so far and may lower it;
  // proposedSafety keeps the minimum over all processes.
  G4double safetyProposedToAndByProcess = proposedSafety;
  for (std::size_t kp = 0; kp < MAXofAlongStepLoops; ++kp) {
    fCurrentProcess = (*fAlongStepGetPhysIntVector)[static_cast<G4int>(kp)];
    if (fCurrentProcess == nullptr) continue;
    // The current shortest length is passed in as the limit, so a later process sees the limits
    // set by all earlier ones.
    const G4double length = fCurrentProcess->AlongStepGPIL(
        *fTrack, fPreviousStepSize, PhysicalStep, safetyProposedToAndByProcess, &fGPILSelection);
    if (length < PhysicalStep) {
      PhysicalStep = length;
      // Only a process that declares itself a candidate is named as having defined the step.
      if (fGPILSelection == CandidateForSelection) {
        fStepStatus = fAlongStepDoItProc;
        fStep->GetPostStepPoint()->SetProcessDefinedStep(fCurrentProcess);
      }
      // The transportation comes last: when it wins, a boundary limits the step.
      if (kp == MAXofAlongStepLoops - 1) fStepStatus = fGeomBoundary;
    }
    proposedSafety = std::min(proposedSafety, safetyProposedToAndByProcess);
    safetyProposedToAndByProcess = proposedSafety;
  }
}

void G4SteppingManager::InvokeAtRestDoItProcs() {
  // Forced processes always run. Among the others, the one with the shortest life-time is the
  // single non-forced process chosen, and index 0 is the default when none has a finite life-time.
  G4double shortestLifeTime = DBL_MAX;
  fAtRestDoItProcTriggered = 0;
  for (std::size_t ri = 0; ri < MAXofAtRestLoops; ++ri) {
    fCurrentProcess = (*fAtRestGetPhysIntVector)[static_cast<G4int>(ri)];
    if (fCurrentProcess == nullptr) {
      fSelectedAtRestDoItVector[ri] = InActivated;
      continue;
    }
    const G4double lifeTime = fCurrentProcess->AtRestGPIL(*fTrack, &fCondition);
    if (fCondition == Forced) {
      fSelectedAtRestDoItVector[ri] = Forced;
    } else {
      fSelectedAtRestDoItVector[ri] = InActivated;
      // The comparison is strict, so on a tie of life-times the earlier process wins.
      if (lifeTime < shortestLifeTime) {
        shortestLifeTime = lifeTime;
        fAtRestDoItProcTriggered = ri;
        fStep->GetPostStepPoint()->SetProcessDefinedStep(fCurrentProcess);
      }
    }
  }
  // If every life-time was DBL_MAX, no non-forced process is selected and only the forced ones
  // act.
  if (shortestLifeTime < DBL_MAX) fSelectedAtRestDoItVector[fAtRestDoItProcTriggered] = NotForced;

  fStep->SetStepLength(0.);
  fTrack->SetStepLength(0.);
  // The selection flags are in GPIL order, the DoIts in the reverse order.
  for (std::size_t np = 0; np < MAXofAtRestLoops; ++np) {
    // With 3 processes, DoIt index 0 reads flag index 2, and DoIt index 2 reads flag index 0.
    if (fSelectedAtRestDoItVector[MAXofAtRestLoops - np - 1] == InActivated) continue;
    fCurrentProcess = (*fAtRestDoItVector)[static_cast<G4int>(np)];
    fParticleChange = fCurrentProcess->AtRestDoIt(*fTrack, *fStep);
    fParticleChange->UpdateStepForAtRest(fStep);
    fN2ndariesAtRestDoIt += ProcessSecondariesFromParticleChange();
    fParticleChange->Clear();
  }
  fStep->UpdateTrack();
  // A track that has been through the at-rest processes is always killed.
  fTrack->SetTrackStatus(fStopAndKill);
}

void G4SteppingManager::InvokeAlongStepDoItProcs() {
  // An exclusively forced step skips every along-step DoIt. Otherwise each one acts in order and
  // writes its change into the step.
  if (fStepStatus == fExclusivelyForcedProc) return;
  for (std::size_t ci = 0; ci < MAXofAlongStepLoops; ++ci) {
    fCurrentProcess = (*fAlongStepDoItVector)[static_cast<G4int>(ci)];
    if (fCurrentProcess == nullptr) continue;
    fParticleChange = fCurrentProcess->AlongStepDoIt(*fTrack, *fStep);
    fParticleChange->UpdateStepForAlongStep(fStep);
    fN2ndariesAlongStepDoIt += ProcessSecondariesFromParticleChange();
    // A track killed by one process stays killed.
    if (fTrack->GetTrackStatus() != fStopAndKill) {
      fTrack->SetTrackStatus(fParticleChange->GetTrackStatus());
    }
    fParticleChange->Clear();
  }
  // The track is updated once, after all along-step changes have been collected.
  fStep->UpdateTrack();
  // A live track whose energy dropped to DBL_MIN or below stops. It stays alive at rest only if it
  // has at-rest processes to act on it next step; otherwise it is killed.
  if (fTrack->GetTrackStatus() == fAlive && fTrack->GetKineticEnergy() <= DBL_MIN) {
    fTrack->SetTrackStatus(MAXofAtRestLoops > 0 ? fStopButAlive : fStopAndKill);
  }
}

void G4SteppingManager::InvokePostStepDoItProcs() {
  // The DoIts run in the reverse of the GPIL order, so DoIt index np reads flag index count-np-1.
  // A NotForced process runs only when a post-step process defined the step, and a Forced one runs
  // unless another process was exclusively forced. StronglyForced always runs.
  for (std::size_t np = 0; np < MAXofPostStepLoops; ++np) {
    const G4int condition = fSelectedPostStepDoItVector[MAXofPostStepLoops - np - 1];
    if (condition != InActivated) {
      if ((condition == NotForced && fStepStatus == fPostStepDoItProc) ||
          (condition == Forced && fStepStatus != fExclusivelyForcedProc) ||
          (condition == ExclusivelyForced && fStepStatus == fExclusivelyForcedProc) ||
          condition == StronglyForced) {
        InvokePSDIP(np);
        // The transportation acts first: with no next volume the track left the world.
        if (np == 0 && fTrack->GetNextVolume() == nullptr) {
          fStepStatus = fWorldBoundary;
          fStep->GetPostStepPoint()->SetStepStatus(fStepStatus);
        }
      }
    }
    // Once the track is killed, only the StronglyForced processes still to come are run, and then
    // the loop ends.
    if (fTrack->GetTrackStatus() == fStopAndKill) {
      for (std::size_t later = np + 1; later < MAXofPostStepLoops; ++later) {
        if (fSelectedPostStepDoItVector[MAXofPostStepLoops - later - 1] == StronglyForced) {
          InvokePSDIP(later);
        }
      }
      break;
    }
  }
}

// Unlike the along-step loop, the status proposed by this process replaces the track's status
// unconditionally. The step and track are updated before the secondaries are collected.
void G4SteppingManager::InvokePSDIP(std::size_t np) {
  fCurrentProcess = (*fPostStepDoItVector)[static_cast<G4int>(np)];
  fParticleChange = fCurrentProcess->PostStepDoIt(*fTrack, *fStep);
  fParticleChange->UpdateStepForPostStep(fStep);
  fStep->UpdateTrack();
  fN2ndariesPostStepDoIt += ProcessSecondariesFromParticleChange();
  fTrack->SetTrackStatus(fParticleChange->GetTrackStatus());
  fParticleChange->Clear();
}

// Sets the parent and creator of each secondary and stores it in the step's vector. A secondary
// born at rest with no at-rest process is deleted, so the returned count can be smaller than the
// particle change's count.
G4int G4SteppingManager::ProcessSecondariesFromParticleChange() {
  const G4int count = fParticleChange->GetNumberOfSecondaries();
  if (count == 0) return 0;
  const G4VProcess* creator = fCurrentProcess->GetCreatorProcess();
  G4int pushed = 0;
  for (G4int i = 0; i < count; ++i) {
    G4Track* secondary = fParticleChange->GetSecondary(i);
    secondary->SetParentID(fTrack->GetTrackID());
    secondary->SetCreatorProcess(creator);
    if (secondary->GetKineticEnergy() <= DBL_MIN) {
      // A secondary born at rest lives only if something can act on it at rest.
      const G4ProcessManager* manager = secondary->GetDefinition()->GetProcessManager();
      if (manager == nullptr || manager->GetAtRestProcessVector()->entries() == 0) {
        delete secondary;
        continue;
      }
      secondary->SetTrackStatus(fStopButAlive);
    }
    fSecondary->push_back(secondary);
    ++pushed;
  }
  return pushed;
}
