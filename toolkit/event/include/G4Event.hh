// G4Event: one event: its ID, the primary vertices (owned), the hit collections and the
// trajectories (owned), whether it was aborted, the random-engine status at its start, and
// user information. Events come from a G4Allocator pool.
#ifndef G4Event_hh
#define G4Event_hh

#include "G4Allocator.hh"
#include "G4PrimaryVertex.hh"
#include "globals.hh"

class G4DCofThisEvent;
class G4HCofThisEvent;
class G4TrajectoryContainer;
class G4VUserEventInformation;

class G4Event {
 public:
  G4Event() = default;
  explicit G4Event(G4int evID) : eventID(evID) {}
  ~G4Event();
  G4Event(const G4Event&) = delete;
  G4Event& operator=(const G4Event&) = delete;

  // The size argument is ignored: every G4Event comes from one G4Allocator pool, which is created
  // on the first allocation and reached through anEventAllocator().
  inline void* operator new(std::size_t);
  inline void operator delete(void* anEvent);

  // Equality is identity: two events compare equal only when they are the same object, whatever
  // their contents.
  G4bool operator==(const G4Event& right) const { return this == &right; }
  G4bool operator!=(const G4Event& right) const { return this != &right; }

  void Print() const;
  void Draw() const;

  void SetEventID(G4int i) { eventID = i; }
  G4int GetEventID() const { return eventID; }
  void SetHCofThisEvent(G4HCofThisEvent* value) { HC = value; }
  G4HCofThisEvent* GetHCofThisEvent() const { return HC; }
  void SetDCofThisEvent(G4DCofThisEvent* value) { DC = value; }
  G4DCofThisEvent* GetDCofThisEvent() const { return DC; }
  void SetTrajectoryContainer(G4TrajectoryContainer* value) { trajectoryContainer = value; }
  G4TrajectoryContainer* GetTrajectoryContainer() const { return trajectoryContainer; }
  void SetEventAborted() { eventAborted = true; }
  G4bool IsAborted() const { return eventAborted; }
  // Copies the status string and marks it valid; the valid flag is set here and never cleared by
  // any shown member.
  void SetRandomNumberStatus(G4String& st) {
    randomNumberStatus = st;
    validRandomNumberStatus = true;
  }
  const G4String& GetRandomNumberStatus() const;
  void SetRandomNumberStatusForProcessing(G4String& st) {
    randomNumberStatusForProcessing = st;
    validRandomNumberStatusForProcessing = true;
  }
  const G4String& GetRandomNumberStatusForProcessing() const;

  // A kept event survives the end of the run (in the run's event list).
  void KeepTheEvent(G4bool vl = true) const { keepTheEvent = vl; }
  G4bool ToBeKept() const { return keepTheEvent; }
  // Each call adds one grip; GetNumberOfGrips reports how many holders still need the event for
  // post-processing.
  void KeepForPostProcessing() const { ++grips; }
  void PostProcessingFinished() const;
  G4int GetNumberOfGrips() const { return grips; }

  // Appends the vertex; the event takes it.
  void AddPrimaryVertex(G4PrimaryVertex* aPrimaryVertex);
  G4int GetNumberOfPrimaryVertex() const { return numberOfPrimaryVertex; }
  G4PrimaryVertex* GetPrimaryVertex(G4int i = 0) const;

  void SetUserInformation(G4VUserEventInformation* anInfo) { userInfo = anInfo; }
  G4VUserEventInformation* GetUserInformation() const { return userInfo; }

 private:
  G4int eventID = 0;
  // First primary vertex; with numberOfPrimaryVertex it is kept by AddPrimaryVertex, and further
  // vertices are reached through G4PrimaryVertex::GetNext.
  G4PrimaryVertex* thePrimaryVertex = nullptr;
  G4int numberOfPrimaryVertex = 0;
  G4HCofThisEvent* HC = nullptr;
  G4DCofThisEvent* DC = nullptr;
  G4TrajectoryContainer* trajectoryContainer = nullptr;
  G4bool eventAborted = false;
  G4VUserEventInformation* userInfo = nullptr;
  G4String randomNumberStatus;
  // Stays false until SetRandomNumberStatus is called, so a default-constructed event has no
  // recorded status.
  G4bool validRandomNumberStatus = false;
  G4String randomNumberStatusForProcessing;
  G4bool validRandomNumberStatusForProcessing = false;
  // Mutable so KeepTheEvent and KeepForPostProcessing can change them through a const event.
  mutable G4bool keepTheEvent = false;
  mutable G4int grips = 0;
};

// Returns a reference to the pool pointer, so operator new can install a new allocator in it when
// it is still null.
G4Allocator<G4Event>*& anEventAllocator();

inline void* G4Event::operator new(std::size_t) {
  if (anEventAllocator() == nullptr) anEventAllocator() = new G4Allocator<G4Event>;
  return anEventAllocator()->MallocSingle();
}

// Returns the memory to the same pool; it relies on operator new having created the allocator
// first.
inline void G4Event::operator delete(void* anEvent) {
  anEventAllocator()->FreeSingle(static_cast<G4Event*>(anEvent));
}

#endif
