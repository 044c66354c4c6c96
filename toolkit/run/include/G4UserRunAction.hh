// G4UserRunAction: the user's hooks around a run: GenerateRun may supply a run object of the
// user's own class (a plain G4Run otherwise); BeginOfRunAction and EndOfRunAction bracket the
// event loop.
#ifndef G4UserRunAction_hh
#define G4UserRunAction_hh

#include "globals.hh"

class G4Run;

class G4UserRunAction {
 public:
  G4UserRunAction() = default;
  virtual ~G4UserRunAction() = default;
  G4UserRunAction(const G4UserRunAction&) = delete;
  G4UserRunAction& operator=(const G4UserRunAction&) = delete;

  virtual G4Run* GenerateRun() { return nullptr; }
  virtual void BeginOfRunAction(const G4Run*) {}
  virtual void EndOfRunAction(const G4Run*) {}
  virtual void SetMaster(G4bool val = true) { isMaster = val; }
  G4bool IsMaster() const { return isMaster; }

 protected:
  G4bool isMaster = true;
};

#endif
