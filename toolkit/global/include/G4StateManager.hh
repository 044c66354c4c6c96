// The application-state machine (a singleton). State changes are offered to every registered
// G4VStateDependent, any of which may refuse; the manager also holds the exception handler
// that G4Exception consults, and the setting that may suppress aborting the program.

#ifndef G4StateManager_hh
#define G4StateManager_hh

#include <vector>

#include "G4ApplicationState.hh"
#include "G4String.hh"
#include "G4Types.hh"

class G4VExceptionHandler;
class G4VStateDependent;

class G4StateManager {
 public:
  static G4StateManager* GetStateManager();
  ~G4StateManager();

  G4StateManager(const G4StateManager&) = delete;
  G4StateManager& operator=(const G4StateManager&) = delete;

  const G4ApplicationState& GetCurrentState() const { return theCurrentState; }
  const G4ApplicationState& GetPreviousState() const { return thePreviousState; }

  G4bool SetNewState(const G4ApplicationState& requestedState);
  G4bool SetNewState(const G4ApplicationState& requestedState, const char* msg);
  const char* GetMessage() const { return msgptr; }

  G4bool RegisterDependent(G4VStateDependent* aDependent, G4bool bottom = false);
  G4bool DeregisterDependent(G4VStateDependent* aDependent);
  G4VStateDependent* RemoveDependent(const G4VStateDependent* aDependent);

  G4String GetStateString(const G4ApplicationState& aState) const;

  void SetVerboseLevel(G4int val) { verboseLevel = val; }
  void SetExceptionHandler(G4VExceptionHandler* eh) { exceptionHandler = eh; }
  G4VExceptionHandler* GetExceptionHandler() const { return exceptionHandler; }

  // 0: a fatal exception always aborts; 1: not while an event is processed; 2: never.
  static void SetSuppressAbortion(G4int i) { suppressAbortion = i; }
  static G4int GetSuppressAbortion() { return suppressAbortion; }

 private:
  G4StateManager() = default;

  G4ApplicationState theCurrentState = G4State_PreInit;
  G4ApplicationState thePreviousState = G4State_PreInit;
  std::vector<G4VStateDependent*> theDependentsList;  // null: removed during a notification
  G4int notifyingDepth = 0;                           // state changes being notified
  G4VStateDependent* theBottomDependent = nullptr;
  const char* msgptr = nullptr;
  G4VExceptionHandler* exceptionHandler = nullptr;
  G4int verboseLevel = 0;
  static G4int suppressAbortion;
};

#endif
