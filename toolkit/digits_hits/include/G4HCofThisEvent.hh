// G4HCofThisEvent: the hit collections of one event, one slot per collection registered with
// the detector manager (the collection ID is the slot). It owns the collections and deletes
// them with itself at the end of the event.
#ifndef G4HCofThisEvent_hh
#define G4HCofThisEvent_hh

#include <vector>

#include "G4Allocator.hh"
#include "globals.hh"

class G4VHitsCollection;

class G4HCofThisEvent {
 public:
  G4HCofThisEvent() = default;
  explicit G4HCofThisEvent(G4int cap) : HC(static_cast<std::size_t>(cap > 0 ? cap : 0), nullptr) {}
  ~G4HCofThisEvent();
  G4HCofThisEvent(const G4HCofThisEvent&) = delete;
  G4HCofThisEvent& operator=(const G4HCofThisEvent&) = delete;

  inline void* operator new(std::size_t);
  inline void operator delete(void* anHCoTE);

  // Takes the collection; an ID outside the table is refused with a warning (and the
  // collection deleted), a second collection for an occupied slot replaces the first.
  void AddHitsCollection(G4int HCID, G4VHitsCollection* aHC);
  G4VHitsCollection* GetHC(G4int i) const {
    return i >= 0 && i < GetCapacity() ? HC[static_cast<std::size_t>(i)] : nullptr;
  }
  // The number of slots that hold a collection.
  G4int GetNumberOfCollections() const;
  G4int GetCapacity() const { return static_cast<G4int>(HC.size()); }

 private:
  std::vector<G4VHitsCollection*> HC;
};

G4Allocator<G4HCofThisEvent>*& anHCoTHAllocator();

inline void* G4HCofThisEvent::operator new(std::size_t) {
  if (anHCoTHAllocator() == nullptr) anHCoTHAllocator() = new G4Allocator<G4HCofThisEvent>;
  return anHCoTHAllocator()->MallocSingle();
}

inline void G4HCofThisEvent::operator delete(void* anHCoTE) {
  anHCoTHAllocator()->FreeSingle(static_cast<G4HCofThisEvent*>(anHCoTE));
}

#endif
