// How the definition classes (G4Electron, G4MuonPlus, ...) find their single instance: the one
// cached in the class, else the particle already in G4ParticleTable under that name, else a new
// one made on the spot. A name already taken by a definition of another class is fatal.

#ifndef detail_DefinitionInstance_hh
#define detail_DefinitionInstance_hh

#include "G4ParticleDefinition.hh"
#include "G4ParticleTable.hh"
#include "globals.hh"

namespace detail {

void ReportForeignDefinition(const G4String& name, const char* className);

template <class Definition, class Make>
Definition* DefinitionInstance(Definition*& instance, const G4String& name, const char* className,
                               Make make) {
  if (instance != nullptr) return instance;
  G4ParticleDefinition* existing = G4ParticleTable::GetParticleTable()->FindParticle(name);
  if (existing == nullptr) {
    instance = make();
  } else {
    instance = dynamic_cast<Definition*>(existing);
    if (instance == nullptr) ReportForeignDefinition(name, className);
  }
  return instance;
}

}  // namespace detail

#endif
