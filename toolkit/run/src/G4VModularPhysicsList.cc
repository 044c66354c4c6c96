/*
 * Keeps an ordered vector of physics constructors that it owns and deletes, and forwards particle
 * and process construction to each one in registration order. Register, replace and remove accept
 * changes only in the PreInit state; in any other state they warn and do nothing. Lookups scan the
 * vector and return the first match as a const pointer, or null.
 */
#include "G4VModularPhysicsList.hh"

#include <algorithm>

#include "G4Exception.hh"
#include "G4StateManager.hh"
#include "G4ios.hh"

G4VModularPhysicsList::~G4VModularPhysicsList() {
  for (G4VPhysicsConstructor* physics : physicsVector) delete physics;
}

void G4VModularPhysicsList::ConstructParticle() {
  for (G4VPhysicsConstructor* physics : physicsVector) physics->ConstructParticle();
}

void G4VModularPhysicsList::ConstructProcess() {
  // Transportation is added before any constructor adds its own processes.
  AddTransportation();
  for (G4VPhysicsConstructor* physics : physicsVector) physics->ConstructProcess();
}

G4bool G4VModularPhysicsList::IsStateForChange() const {
  const G4ApplicationState state = G4StateManager::GetStateManager()->GetCurrentState();
  if (state == G4State_PreInit) return true;
  G4Exception("G4VModularPhysicsList", "Run0201", JustWarning,
              "Physics constructors can be changed only in the PreInit state; the change is "
              "ignored.");
  return false;
}

// A new constructor is rejected if its name matches an existing one, or if its type is positive
// and matches. Type 0 never clashes by type. A rejected constructor is deleted, so the caller must
// not use its pointer afterwards.
void G4VModularPhysicsList::RegisterPhysics(G4VPhysicsConstructor* fPhysics) {
  if (!IsStateForChange()) return;
  const G4String& name = fPhysics->GetPhysicsName();
  const G4int type = fPhysics->GetPhysicsType();
  for (const G4VPhysicsConstructor* present : physicsVector) {
    if (present->GetPhysicsName() == name || (type > 0 && present->GetPhysicsType() == type)) {
      G4ExceptionDescription message;
      message << "A physics constructor of the name " << name << " or of the type " << type
              << " is registered already; " << name << " is ignored (use ReplacePhysics).";
      G4Exception("G4VModularPhysicsList::RegisterPhysics()", "Run0202", JustWarning, message);
      delete fPhysics;
      return;
    }
  }
  if (verboseLevel > 1) G4cout << "G4VModularPhysicsList::RegisterPhysics: " << name << G4endl;
  physicsVector.push_back(fPhysics);
}

// Replaces the first constructor with the same positive type, deleting the old one. A type of 0 or
// no match appends instead. Names are not compared.
void G4VModularPhysicsList::ReplacePhysics(G4VPhysicsConstructor* fPhysics) {
  if (!IsStateForChange()) return;
  const G4int type = fPhysics->GetPhysicsType();
  for (G4VPhysicsConstructor*& present : physicsVector) {
    if (type > 0 && present->GetPhysicsType() == type) {
      delete present;
      present = fPhysics;
      return;
    }
  }
  physicsVector.push_back(fPhysics);
}

// Removes every entry equal to the pointer without deleting it, so ownership returns to the
// caller.
void G4VModularPhysicsList::RemovePhysics(G4VPhysicsConstructor* fPhysics) {
  if (!IsStateForChange()) return;
  physicsVector.erase(std::remove(physicsVector.begin(), physicsVector.end(), fPhysics),
                      physicsVector.end());
}

// Matches every constructor whose type equals type, including untyped ones when type is 0.
void G4VModularPhysicsList::RemovePhysics(G4int type) {
  if (!IsStateForChange()) return;
  const auto removed = std::remove_if(
      physicsVector.begin(), physicsVector.end(),
      [type](const G4VPhysicsConstructor* p) { return p->GetPhysicsType() == type; });
  std::for_each(removed, physicsVector.end(), [](G4VPhysicsConstructor* p) { delete p; });
  physicsVector.erase(removed, physicsVector.end());
}

void G4VModularPhysicsList::RemovePhysics(const G4String& name) {
  if (!IsStateForChange()) return;
  const auto removed = std::remove_if(
      physicsVector.begin(), physicsVector.end(),
      [&name](const G4VPhysicsConstructor* p) { return p->GetPhysicsName() == name; });
  std::for_each(removed, physicsVector.end(), [](G4VPhysicsConstructor* p) { delete p; });
  physicsVector.erase(removed, physicsVector.end());
}

// A negative or past-the-end index yields null instead of an out-of-range access.
const G4VPhysicsConstructor* G4VModularPhysicsList::GetPhysics(G4int index) const {
  if (index < 0 || index >= static_cast<G4int>(physicsVector.size())) return nullptr;
  return physicsVector[static_cast<std::size_t>(index)];
}

const G4VPhysicsConstructor* G4VModularPhysicsList::GetPhysics(const G4String& name) const {
  for (const G4VPhysicsConstructor* physics : physicsVector) {
    if (physics->GetPhysicsName() == name) return physics;
  }
  return nullptr;
}

const G4VPhysicsConstructor* G4VModularPhysicsList::GetPhysicsWithType(G4int physics_type) const {
  for (const G4VPhysicsConstructor* physics : physicsVector) {
    if (physics->GetPhysicsType() == physics_type) return physics;
  }
  return nullptr;
}

// The level is also passed to the base list (and from there to the physics-list helper) and to
// every registered constructor.
void G4VModularPhysicsList::SetVerboseLevel(G4int value) {
  verboseLevel = value;
  G4VUserPhysicsList::SetVerboseLevel(value);
  for (G4VPhysicsConstructor* physics : physicsVector) physics->SetVerboseLevel(value);
}
