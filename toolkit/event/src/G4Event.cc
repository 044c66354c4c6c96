/*
 * Holds one event's data: a chain of primary vertices with its count, hit collections,
 * trajectories, user information and random-number status strings. The destructor deletes the
 * vertex chain head, the hit collections, the trajectory container and the user information. The
 * status getters warn when their flag is unset but still return the stored string.
 */
#include "G4Event.hh"

#include "G4Exception.hh"
#include "G4HCofThisEvent.hh"
#include "G4TrajectoryContainer.hh"
#include "G4VUserEventInformation.hh"
#include "G4ios.hh"

// The allocator pointer starts null and is returned by reference, so the caller can create and
// install it.
G4Allocator<G4Event>*& anEventAllocator() {
  static G4Allocator<G4Event>* allocator = nullptr;
  return allocator;
}

G4Event::~G4Event() {
  delete thePrimaryVertex;
  delete HC;
  delete trajectoryContainer;
  delete userInfo;
}

// The first vertex becomes the head, and later ones go through the head's SetNext. The count rises
// in both cases, and GetPrimaryVertex relies on it as its bound.
void G4Event::AddPrimaryVertex(G4PrimaryVertex* aPrimaryVertex) {
  if (thePrimaryVertex == nullptr) {
    thePrimaryVertex = aPrimaryVertex;
  } else {
    thePrimaryVertex->SetNext(aPrimaryVertex);
  }
  ++numberOfPrimaryVertex;
}

G4PrimaryVertex* G4Event::GetPrimaryVertex(G4int i) const {
  // A negative index or one at or past the count gives null. Otherwise the walk follows i links,
  // so index 2 costs two GetNext calls.
  if (i < 0 || i >= numberOfPrimaryVertex) return nullptr;
  G4PrimaryVertex* vertex = thePrimaryVertex;
  for (G4int j = 0; j < i; ++j) vertex = vertex->GetNext();
  return vertex;
}

const G4String& G4Event::GetRandomNumberStatus() const {
  if (!validRandomNumberStatus) {
    G4Exception("G4Event::GetRandomNumberStatus()", "Event0701", JustWarning,
                "The random-number status is not available for this event (use "
                "/random/setSavingFlag 1 before the run).");
  }
  return randomNumberStatus;
}

const G4String& G4Event::GetRandomNumberStatusForProcessing() const {
  if (!validRandomNumberStatusForProcessing) {
    G4Exception("G4Event::GetRandomNumberStatusForProcessing()", "Event0702", JustWarning,
                "The random-number status for processing is not available for this event.");
  }
  return randomNumberStatusForProcessing;
}

void G4Event::PostProcessingFinished() const {
  // The grip count never goes below zero, so extra calls after it reaches zero do nothing.
  if (grips > 0) --grips;
}

void G4Event::Print() const {
  G4cout << "G4Event " << eventID << G4endl;
}

void G4Event::Draw() const {}
