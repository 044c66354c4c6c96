// G4VUserPrimaryGeneratorAction: the user's generator of primaries, called once per event to
// add the event's primary vertices.
#ifndef G4VUserPrimaryGeneratorAction_hh
#define G4VUserPrimaryGeneratorAction_hh

class G4Event;

class G4VUserPrimaryGeneratorAction {
 public:
  G4VUserPrimaryGeneratorAction() = default;
  virtual ~G4VUserPrimaryGeneratorAction() = default;
  G4VUserPrimaryGeneratorAction(const G4VUserPrimaryGeneratorAction&) = delete;
  G4VUserPrimaryGeneratorAction& operator=(const G4VUserPrimaryGeneratorAction&) = delete;

  virtual void GeneratePrimaries(G4Event* anEvent) = 0;
};

#endif
