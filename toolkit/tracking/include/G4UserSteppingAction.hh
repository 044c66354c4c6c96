// G4UserSteppingAction: the user's hook called after every step with the step; it may read the
// stepping manager (fpSteppingManager) for the process lists of the step.
#ifndef G4UserSteppingAction_hh
#define G4UserSteppingAction_hh

class G4Step;
class G4SteppingManager;

class G4UserSteppingAction {
 public:
  G4UserSteppingAction() = default;
  virtual ~G4UserSteppingAction() = default;
  G4UserSteppingAction(const G4UserSteppingAction&) = delete;
  G4UserSteppingAction& operator=(const G4UserSteppingAction&) = delete;

  virtual void SetSteppingManagerPointer(G4SteppingManager* pValue) { fpSteppingManager = pValue; }
  virtual void UserSteppingAction(const G4Step*) {}

 protected:
  G4SteppingManager* fpSteppingManager = nullptr;
};

#endif
