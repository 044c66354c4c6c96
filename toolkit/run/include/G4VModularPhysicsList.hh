// G4VModularPhysicsList: a physics list made of physics constructors: the particles and
// processes are those of the registered constructors, after the transportation. The list owns
// its constructors; constructors can be replaced or removed by name or type before the run
// manager is initialised.
#ifndef G4VModularPhysicsList_hh
#define G4VModularPhysicsList_hh

#include <vector>

#include "G4VPhysicsConstructor.hh"
#include "G4VUserPhysicsList.hh"

class G4VModularPhysicsList : public virtual G4VUserPhysicsList {
 public:
  G4VModularPhysicsList() = default;
  ~G4VModularPhysicsList() override;
  G4VModularPhysicsList(const G4VModularPhysicsList&) = delete;
  G4VModularPhysicsList& operator=(const G4VModularPhysicsList&) = delete;

  void ConstructParticle() override;
  void ConstructProcess() override;

  // Takes the constructor; a second constructor of the same name or type is refused.
  void RegisterPhysics(G4VPhysicsConstructor*);
  const G4VPhysicsConstructor* GetPhysics(G4int index) const;
  const G4VPhysicsConstructor* GetPhysics(const G4String& name) const;
  const G4VPhysicsConstructor* GetPhysicsWithType(G4int physics_type) const;
  // Replaces the constructor of the same type (or adds it when there is none).
  void ReplacePhysics(G4VPhysicsConstructor*);
  void RemovePhysics(G4VPhysicsConstructor*);
  void RemovePhysics(G4int type);
  void RemovePhysics(const G4String& name);

  G4int GetInstanceID() const { return g4vmplInstanceID; }
  void TerminateWorker() override {}
  void SetVerboseLevel(G4int value);

 protected:
  // Construction may change the list only before the physics is constructed.
  G4bool IsStateForChange() const;

  std::vector<G4VPhysicsConstructor*> physicsVector;
  G4int g4vmplInstanceID = 0;
};

#endif
