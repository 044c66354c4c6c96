// G4Run: one run: its ID, the number of events asked for and processed, the hit-collection
// table, the random-engine status at its start and the events kept. A user's run class may
// accumulate results in RecordEvent.
#ifndef G4Run_hh
#define G4Run_hh

#include <vector>

#include "globals.hh"

class G4DCtable;
class G4Event;
class G4HCtable;

class G4Run {
 public:
  G4Run() = default;
  virtual ~G4Run();
  G4Run(const G4Run&) = delete;
  G4Run& operator=(const G4Run&) = delete;

  // Called after each event; the default counts it.
  virtual void RecordEvent(const G4Event*) { ++numberOfEvent; }
  virtual void Merge(const G4Run* aRun) { numberOfEvent += aRun->GetNumberOfEvent(); }

  G4int GetRunID() const { return runID; }
  G4int GetNumberOfEvent() const { return numberOfEvent; }
  G4int GetNumberOfEventToBeProcessed() const { return numberOfEventToBeProcessed; }
  const G4HCtable* GetHCtable() const { return HCtable; }
  const G4DCtable* GetDCtable() const { return DCtable; }
  const G4String& GetRandomNumberStatus() const { return randomNumberStatus; }

  void SetRunID(G4int id) { runID = id; }
  void SetNumberOfEventToBeProcessed(G4int n_ev) { numberOfEventToBeProcessed = n_ev; }
  void SetHCtable(G4HCtable* HCtbl) { HCtable = HCtbl; }
  void SetDCtable(G4DCtable* DCtbl) { DCtable = DCtbl; }
  void SetRandomNumberStatus(G4String& st) { randomNumberStatus = st; }

  // Keeps an event the user asked to keep; the run deletes it with itself.
  void StoreEvent(G4Event* evt);
  const std::vector<const G4Event*>* GetEventVector() const { return &eventVector; }

 protected:
  G4int runID = 0;
  G4int numberOfEvent = 0;
  G4int numberOfEventToBeProcessed = 0;
  G4HCtable* HCtable = nullptr;
  G4DCtable* DCtable = nullptr;
  G4String randomNumberStatus = "";
  std::vector<const G4Event*> eventVector;
};

#endif
