// G4VPhysicsConstructor: a building block of a modular physics list: it defines the particles
// it needs (ConstructParticle) and registers its processes with them (ConstructProcess,
// through RegisterProcess at the standard orderings). Its type (G4BuilderType) lets a list
// replace one block by another of the same type.
#ifndef G4VPhysicsConstructor_hh
#define G4VPhysicsConstructor_hh

#include "G4ParticleTable.hh"
#include "globals.hh"

class G4ParticleDefinition;
class G4VProcess;

// Geant4's name for the constructor's particle iterator, used by many physics constructors.
#define aParticleIterator (GetParticleIterator())

class G4VPhysicsConstructor {
 public:
  explicit G4VPhysicsConstructor(const G4String& = "");
  G4VPhysicsConstructor(const G4String& name, G4int physics_type);
  virtual ~G4VPhysicsConstructor() = default;
  G4VPhysicsConstructor(const G4VPhysicsConstructor&) = delete;
  G4VPhysicsConstructor& operator=(const G4VPhysicsConstructor&) = delete;

  virtual void ConstructParticle() = 0;
  virtual void ConstructProcess() = 0;

  void SetPhysicsName(const G4String& name = "") { namePhysics = name; }
  const G4String& GetPhysicsName() const { return namePhysics; }
  void SetPhysicsType(G4int val) {
    if (val > 0) typePhysics = val;
  }
  G4int GetPhysicsType() const { return typePhysics; }
  G4int GetInstanceID() const { return g4vpcInstanceID; }
  virtual void TerminateWorker() {}
  void SetVerboseLevel(G4int value) { verboseLevel = value; }
  G4int GetVerboseLevel() const { return verboseLevel; }

 protected:
  G4bool RegisterProcess(G4VProcess* process, G4ParticleDefinition* particle);
  G4ParticleTable::G4PTblDicIterator* GetParticleIterator() const;

  G4int verboseLevel = 0;
  G4String namePhysics = "";
  G4int typePhysics = 0;
  G4ParticleTable* theParticleTable;
  G4int g4vpcInstanceID = 0;
};

#endif
