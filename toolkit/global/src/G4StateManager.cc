#include "G4StateManager.hh"

#include <algorithm>

#include "G4VStateDependent.hh"
#include "G4ios.hh"

G4int G4StateManager::suppressAbortion = 0;

G4StateManager* G4StateManager::GetStateManager() {
  // Never destroyed: state-dependent objects with static storage deregister at exit.
  static G4StateManager* theStateManager = new G4StateManager;
  return theStateManager;
}

G4StateManager::~G4StateManager() = default;

G4bool G4StateManager::SetNewState(const G4ApplicationState& requestedState) {
  return SetNewState(requestedState, nullptr);
}

G4bool G4StateManager::SetNewState(const G4ApplicationState& requestedState, const char* msg) {
  if (requestedState == G4State_Abort && suppressAbortion > 0) {
    if (suppressAbortion == 2) return false;
    if (theCurrentState == G4State_EventProc) return false;
  }
  msgptr = msg;
  // Dependents may register or deregister others (or change the state again) while being
  // notified. The walk goes by index over those registered when it starts; a dependent removed
  // meanwhile only leaves an empty slot, closed when the outermost walk is over.
  const std::size_t registered = theDependentsList.size();
  ++notifyingDepth;
  G4bool accepted = true;
  for (std::size_t i = 0; i < registered && accepted; ++i) {
    G4VStateDependent* dependent = theDependentsList[i];
    if (dependent != nullptr) accepted = dependent->Notify(requestedState);
  }
  if (--notifyingDepth == 0) {
    theDependentsList.erase(
        std::remove(theDependentsList.begin(), theDependentsList.end(), nullptr),
        theDependentsList.end());
  }
  if (accepted && theBottomDependent != nullptr) {
    accepted = theBottomDependent->Notify(requestedState);
  }
  if (accepted) {
    thePreviousState = theCurrentState;
    theCurrentState = requestedState;
    if (verboseLevel > 0) {
      G4cout << "#### G4StateManager::SetNewState from " << GetStateString(thePreviousState)
             << " to " << GetStateString(requestedState) << G4endl;
    }
  }
  msgptr = nullptr;
  return accepted;
}

G4bool G4StateManager::RegisterDependent(G4VStateDependent* aDependent, G4bool bottom) {
  if (aDependent == nullptr) return false;
  if (!bottom) {
    theDependentsList.push_back(aDependent);
    return true;
  }
  // Only one object may be notified last; a previous one moves to the ordinary list.
  if (theBottomDependent != nullptr) theDependentsList.push_back(theBottomDependent);
  theBottomDependent = aDependent;
  return true;
}

G4bool G4StateManager::DeregisterDependent(G4VStateDependent* aDependent) {
  return RemoveDependent(aDependent) != nullptr;
}

G4VStateDependent* G4StateManager::RemoveDependent(const G4VStateDependent* aDependent) {
  if (aDependent == nullptr) return nullptr;
  if (theBottomDependent == aDependent) {
    theBottomDependent = nullptr;
    return const_cast<G4VStateDependent*>(aDependent);
  }
  const auto it = std::find(theDependentsList.begin(), theDependentsList.end(), aDependent);
  if (it == theDependentsList.end()) return nullptr;
  G4VStateDependent* removed = *it;
  if (notifyingDepth > 0) {
    *it = nullptr;
  } else {
    theDependentsList.erase(it);
  }
  return removed;
}

G4String G4StateManager::GetStateString(const G4ApplicationState& aState) const {
  switch (aState) {
    case G4State_PreInit:
      return "PreInit";
    case G4State_Init:
      return "Init";
    case G4State_Idle:
      return "Idle";
    case G4State_GeomClosed:
      return "GeomClosed";
    case G4State_EventProc:
      return "EventProc";
    case G4State_Quit:
      return "Quit";
    case G4State_Abort:
      return "Abort";
  }
  return "Unknown";
}
