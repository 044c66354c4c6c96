// G4VUserActionInitialization: builds the user's actions (generator, run, event, stacking,
// tracking, stepping) in Build, which the run manager calls when the initialization is handed
// to it.
#ifndef G4VUserActionInitialization_hh
#define G4VUserActionInitialization_hh

class G4UserEventAction;
class G4UserRunAction;
class G4UserStackingAction;
class G4UserSteppingAction;
class G4UserTrackingAction;
class G4VSteppingVerbose;
class G4VUserPrimaryGeneratorAction;

class G4VUserActionInitialization {
 public:
  G4VUserActionInitialization() = default;
  virtual ~G4VUserActionInitialization() = default;
  G4VUserActionInitialization(const G4VUserActionInitialization&) = delete;
  G4VUserActionInitialization& operator=(const G4VUserActionInitialization&) = delete;

  virtual void Build() const = 0;
  virtual void BuildForMaster() const {}
  virtual G4VSteppingVerbose* InitializeSteppingVerbose() const { return nullptr; }

 protected:
  void SetUserAction(G4VUserPrimaryGeneratorAction*) const;
  void SetUserAction(G4UserRunAction*) const;
  void SetUserAction(G4UserEventAction*) const;
  void SetUserAction(G4UserStackingAction*) const;
  void SetUserAction(G4UserTrackingAction*) const;
  void SetUserAction(G4UserSteppingAction*) const;
};

#endif
