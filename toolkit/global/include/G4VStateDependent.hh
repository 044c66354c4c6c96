// Base of objects that want to hear about (and may veto) changes of the application state.
// The constructor registers the object with G4StateManager and the destructor removes it.

#ifndef G4VStateDependent_hh
#define G4VStateDependent_hh

#include "G4ApplicationState.hh"
#include "G4Types.hh"

class G4VStateDependent {
 public:
  explicit G4VStateDependent(G4bool bottom = false);
  virtual ~G4VStateDependent();

  G4VStateDependent(const G4VStateDependent&) = delete;
  G4VStateDependent& operator=(const G4VStateDependent&) = delete;

  G4bool operator==(const G4VStateDependent& right) const { return this == &right; }
  G4bool operator!=(const G4VStateDependent& right) const { return this != &right; }

  // Returns false to refuse the change to requestedState.
  virtual G4bool Notify(G4ApplicationState requestedState) = 0;
};

#endif
