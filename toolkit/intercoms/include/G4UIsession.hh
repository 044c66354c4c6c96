// Base of the sessions that feed commands to the UI manager (a macro file, a terminal). A
// session is also where G4cout and G4cerr go while it is the UI manager's destination; by
// default it writes them to the terminal.

#ifndef G4UIsession_hh
#define G4UIsession_hh

#include "G4String.hh"
#include "G4Types.hh"
#include "G4coutDestination.hh"

class G4UIsession : public G4coutDestination {
 public:
  G4UIsession() = default;
  explicit G4UIsession(G4int iBatch) : ifBatch(iBatch) {}
  ~G4UIsession() override = default;

  // Runs the session; returns the session that was active before it.
  virtual G4UIsession* SessionStart() { return nullptr; }
  virtual void PauseSessionStart(const G4String&) {}

  G4int ReceiveG4cout(const G4String& coutString) override;
  G4int ReceiveG4cerr(const G4String& cerrString) override;

  // The status of the command that ended the session (0 when all succeeded).
  G4int GetLastReturnCode() const { return lastRC; }
  G4int IsBatch() const { return ifBatch; }

 protected:
  G4int ifBatch = 0;
  G4int lastRC = 0;
};

#endif
