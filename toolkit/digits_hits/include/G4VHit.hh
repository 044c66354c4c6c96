// G4VHit: base of every hit. A hit describes what happened in a sensitive volume; it can draw
// and print itself and describe its contents as attributes (definitions and values) for the
// visualisation. Hits live in hit collections, which own them.
#ifndef G4VHit_hh
#define G4VHit_hh

#include <map>
#include <vector>

#include "globals.hh"

class G4AttDef;
class G4AttValue;

class G4VHit {
 public:
  G4VHit() = default;
  virtual ~G4VHit() = default;
  G4VHit(const G4VHit&) = default;
  G4VHit& operator=(const G4VHit&) = default;

  G4bool operator==(const G4VHit&) const { return false; }

  virtual void Draw() {}
  virtual void Print() {}

  // Null when the hit defines no attributes; otherwise a store of G4AttDefStore.
  virtual const std::map<G4String, G4AttDef>* GetAttDefs() const { return nullptr; }
  // A new vector, owned by the caller; null when the hit has no attributes.
  virtual std::vector<G4AttValue>* CreateAttValues() const { return nullptr; }
};

#endif
