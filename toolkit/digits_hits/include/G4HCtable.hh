// G4HCtable: the registry of hit collections, one entry per (sensitive detector, collection
// name); the index of an entry is the collection's ID in every event's G4HCofThisEvent.
#ifndef G4HCtable_hh
#define G4HCtable_hh

#include <vector>

#include "globals.hh"

class G4HCtable {
 public:
  G4HCtable() = default;

  // The new collection's ID, or -1 when it was registered before.
  G4int Register(const G4String& SDname, const G4String& HCname);
  // By "SD/collection" or by the collection name alone: the ID, -1 when there is none and -2
  // when a bare collection name is ambiguous.
  G4int GetCollectionID(const G4String& HCname) const;
  G4int entries() const { return static_cast<G4int>(HClist.size()); }
  const G4String& GetSDname(G4int i) const { return SDlist[static_cast<std::size_t>(i)]; }
  const G4String& GetHCname(G4int i) const { return HClist[static_cast<std::size_t>(i)]; }

 private:
  std::vector<G4String> SDlist;
  std::vector<G4String> HClist;
};

#endif
