/*
 * Implements the event's collection table: the pool behind its operator new, deletion of every
 * collection it holds, slot-checked insertion and a count of the filled slots.
 */
#include "G4HCofThisEvent.hh"

#include <algorithm>

#include "G4Exception.hh"
#include "G4VHitsCollection.hh"

// The pool pointer is a function-local static that starts null and is created by the first
// operator new.
G4Allocator<G4HCofThisEvent>*& anHCoTHAllocator() {
  static G4Allocator<G4HCofThisEvent>* allocator = nullptr;
  return allocator;
}

G4HCofThisEvent::~G4HCofThisEvent() {
  for (G4VHitsCollection* collection : HC) delete collection;
}

void G4HCofThisEvent::AddHitsCollection(G4int HCID, G4VHitsCollection* aHC) {
  if (HCID < 0 || HCID >= GetCapacity()) {
    G4ExceptionDescription message;
    message << "Collection ID " << HCID << " of the hits collection <"
            << (aHC != nullptr ? aHC->GetSDname() + "/" + aHC->GetName() : G4String("null"))
            << "> is outside the table of " << GetCapacity()
            << " collections; the collection is deleted.";
    G4Exception("G4HCofThisEvent::AddHitsCollection()", "DetHit0001", JustWarning, message);
    delete aHC;
    return;
  }
  auto& slot = HC[static_cast<std::size_t>(HCID)];
  // Adding the same collection to its own slot again must not delete it; any other collection
  // already there is deleted, because the table owns it.
  if (slot != aHC) delete slot;
  slot = aHC;
  if (aHC != nullptr) aHC->SetColID(HCID);
}

G4int G4HCofThisEvent::GetNumberOfCollections() const {
  return static_cast<G4int>(
      std::count_if(HC.begin(), HC.end(), [](const G4VHitsCollection* c) { return c != nullptr; }));
}
