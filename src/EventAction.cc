/*
 * Runs at each event's start and end. At the start it begins run-level work on event 0, reports
 * progress every fPrintModulo events, raises the tracking verbosity for chosen events and clears
 * per-event state. At the end it writes every hit segment to RunAction's tuple and closes the
 * event in SteppingAction. It then fills RunAction's tree, restores the verbosity, draws
 * trajectories when a visualisation manager exists, and aborts the run after a stop signal.
 */
#include "EventAction.hh"

#include <algorithm>
#include <csignal>

#include "EventActionMessenger.hh"
#include "G4Event.hh"
#include "G4EventManager.hh"
#include "G4HCofThisEvent.hh"
#include "G4Run.hh"
#include "G4RunManager.hh"
#include "G4TrackingManager.hh"
#include "G4TrajectoryContainer.hh"
#include "G4VHitsCollection.hh"
#include "G4VTrajectory.hh"
#include "G4VVisManager.hh"
#include "G4ios.hh"
#include "HitSegment.hh"
#include "RunAction.hh"
#include "SteppingAction.hh"
#include "StopSignal.hh"

namespace {

// The PDG code of the neutron, used by the charged+n draw choice.
constexpr G4int kNeutron = 2112;

}  // namespace

EventAction::EventAction(RunAction* runAction, SteppingAction* steppingAction)
    : fMessenger(new EventActionMessenger(this)),
      fRunAction(runAction),
      fSteppingAction(steppingAction) {}

EventAction::~EventAction() {
  delete fMessenger;
}

void EventAction::BeginOfEventAction(const G4Event* event) {
  const G4int id = event->GetEventID();
  // Every run numbers its events from 0.
  if (id == 0) {
    fSteppingAction->BeginOfRun();
    const G4Run* run = G4RunManager::GetRunManager()->GetCurrentRun();
    // Without a current run, progress starts with a total of 0.
    fProgress.Start(run != nullptr ? run->GetNumberOfEventToBeProcessed() : 0);
  }
  if (fPrintModulo > 0 && id % fPrintModulo == 0) {
    fProgress.Report(id);
  }
  if (IsDebugged(id)) {
    G4TrackingManager* tracking = fpEventManager->GetTrackingManager();
    fSavedVerbosity = tracking->GetVerboseLevel();
    // At least level 1, so the event's steps are printed. The previous level is restored in
    // EndOfEventAction, and a higher level set elsewhere is kept.
    tracking->SetVerboseLevel(std::max(fSavedVerbosity, 1));
    G4cout << "---> Steps of event " << id << G4endl;
  }
  fRunAction->ClearVariable();
  fSteppingAction->BeginOfEvent();
}

void EventAction::EndOfEventAction(const G4Event* event) {
  const G4int id = event->GetEventID();
  // These calls to RunAction come before FillTree, so what they pass is in the entry it fills.
  fRunAction->SEventID(id);
  WriteHits(*event);
  fSteppingAction->EndOfEvent();
  fRunAction->FillTree();
  if (IsDebugged(id)) {
    fpEventManager->GetTrackingManager()->SetVerboseLevel(fSavedVerbosity);
  }
  if (G4VVisManager::GetConcreteInstance() != nullptr) {
    DrawTrajectories(*event);
  }
  if (const int signal = StopSignal::Received()) {
    G4cout << "detsim: " << (signal == SIGINT ? "SIGINT" : "SIGTERM")
           << " received: the run ends after event " << id << G4endl;
    // AbortRun(true) is a soft abort: the current event is finished and the run then ends.
    G4RunManager::GetRunManager()->AbortRun(true);
  }
}

G4bool EventAction::IsDebugged(G4int eventID) const {
  return std::find(fDebugEvents.begin(), fDebugEvents.end(), eventID) != fDebugEvents.end();
}

void EventAction::WriteHits(const G4Event& event) {
  G4HCofThisEvent* collections = event.GetHCofThisEvent();
  if (collections == nullptr) {
    return;
  }
  // Each hit becomes one tuple row, carrying the event number as a double and the first three
  // volume numbers.
  const auto eventNumber = static_cast<G4double>(event.GetEventID());
  for (G4int c = 0; c < collections->GetNumberOfCollections(); ++c) {
    const G4VHitsCollection* collection = collections->GetHC(c);
    if (collection == nullptr) {
      continue;
    }
    for (std::size_t i = 0; i < collection->GetSize(); ++i) {
      const auto* hit = dynamic_cast<const HitSegment*>(collection->GetHit(i));
      if (hit == nullptr) {
        continue;
      }
      const auto volume = hit->GetVolumeID().GetNumbers();
      const G4ThreeVector& start = hit->GetStartPoint();
      const G4ThreeVector& stop = hit->GetStopPoint();
      fRunAction->FillTuple(eventNumber, volume[0], volume[1], volume[2], hit->GetEnergyDeposit(),
                            start.x(), start.y(), start.z(), hit->GetStartTime(), stop.x(),
                            stop.y(), stop.z(), hit->GetStopTime(), hit->GetVisibleEnergy(),
                            hit->GetPID(), hit->GetCreatorProcess());
    }
  }
}

G4bool EventAction::IsDrawn(const G4String& flag, const G4VTrajectory& trajectory) {
  const G4bool charged = trajectory.GetCharge() != 0.;
  // 'none' matches no branch, so nothing is drawn. A neutral trajectory other than a neutron is
  // drawn only for 'all' and 'neutral'.
  return flag == "all" || (flag == "charged" && charged) || (flag == "neutral" && !charged) ||
         (flag == "charged+n" && (charged || trajectory.GetPDGEncoding() == kNeutron));
}

void EventAction::DrawTrajectories(const G4Event& event) const {
  G4TrajectoryContainer* trajectories = event.GetTrajectoryContainer();
  if (trajectories == nullptr) {
    return;
  }
  for (std::size_t i = 0; i < trajectories->size(); ++i) {
    const G4VTrajectory* trajectory = (*trajectories)[i];
    if (IsDrawn(fDrawFlag, *trajectory)) {
      trajectory->DrawTrajectory();
    }
  }
}
