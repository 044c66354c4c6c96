/*
 * Keeps registered particle definitions in a dictionary keyed by name, plus a second index by
 * nonzero PDG code, and answers lookups, counts and dumps from them. Definitions enter through
 * Insert and leave through Remove. The name dictionary decides membership. The code index keeps
 * one owner per code and passes it to another definition with the same code when the owner is
 * removed.
 */
#include "G4ParticleTable.hh"

#include <iterator>

#include "G4IonTable.hh"
#include "G4ParticleDefinition.hh"

G4ParticleTable::G4ParticleTable() : fIterator(fDictionary) {}

G4ParticleTable::~G4ParticleTable() = default;

// Function-local static initialisation runs once, even if several threads make the first call
// together.
G4ParticleTable* G4ParticleTable::GetParticleTable() {
  // Never destroyed: definitions live until the end of the program and unregister themselves
  // from their destructors, which may run during static destruction.
  static G4ParticleTable* const theTable = new G4ParticleTable();
  return theTable;
}

// Both the name and the object identity must match, so a different object carrying a registered
// name is not contained.
G4bool G4ParticleTable::contains(const G4ParticleDefinition* particle) const {
  if (particle == nullptr) return false;
  const auto found = fDictionary.find(particle->GetParticleName());
  return found != fDictionary.end() && found->second == particle;
}

G4bool G4ParticleTable::contains(const G4String& particle_name) const {
  return fDictionary.count(particle_name) != 0;
}

G4int G4ParticleTable::entries() const {
  return static_cast<G4int>(fDictionary.size());
}

G4int G4ParticleTable::size() const {
  return entries();
}

G4ParticleDefinition* G4ParticleTable::GetParticle(G4int index) const {
  if (index < 0 || index >= entries()) return nullptr;
  // Positions follow the dictionary's iteration order, so an index can point elsewhere after an
  // insert or remove.
  return std::next(fDictionary.begin(), index)->second;
}

const G4String& G4ParticleTable::GetParticleName(G4int index) const {
  static const G4String noName;
  // Out-of-range indices get a reference to a static empty name, which stays valid after the
  // return.
  if (index < 0 || index >= entries()) return noName;
  return std::next(fDictionary.begin(), index)->first;
}

G4ParticleDefinition* G4ParticleTable::FindParticle(G4int PDGEncoding) {
  // Insert never indexes code 0, so it is refused at once.
  if (PDGEncoding == 0) return nullptr;
  const auto found = fEncodingDictionary.find(PDGEncoding);
  return found == fEncodingDictionary.end() ? nullptr : found->second;
}

G4ParticleDefinition* G4ParticleTable::FindParticle(const G4String& particle_name) {
  const auto found = fDictionary.find(particle_name);
  return found == fDictionary.end() ? nullptr : found->second;
}

G4ParticleDefinition* G4ParticleTable::FindParticle(const G4ParticleDefinition* particle) {
  return contains(particle) ? const_cast<G4ParticleDefinition*>(particle) : nullptr;
}

G4ParticleDefinition* G4ParticleTable::FindAntiParticle(G4int p_encoding) {
  return FindAntiParticle(FindParticle(p_encoding));
}

G4ParticleDefinition* G4ParticleTable::FindAntiParticle(const G4String& p_name) {
  return FindAntiParticle(FindParticle(p_name));
}

G4ParticleDefinition* G4ParticleTable::FindAntiParticle(const G4ParticleDefinition* p) {
  if (p == nullptr) return nullptr;
  // A definition whose anti code equals its own code returns itself. An anti code with no
  // registered owner gives nullptr.
  return FindParticle(p->GetAntiPDGEncoding());
}

G4ParticleTable::G4PTblDicIterator* G4ParticleTable::GetIterator() const {
  return &fIterator;
}

G4IonTable* G4ParticleTable::GetIonTable() const {
  return G4IonTable::GetIonTable();
}

void G4ParticleTable::DumpTable(const G4String& particle_name) {
  if (particle_name == "ALL" || particle_name == "all") {
    for (const auto& entry : fDictionary) entry.second->DumpTable();
    return;
  }
  const G4ParticleDefinition* particle = FindParticle(particle_name);
  if (particle == nullptr) {
    G4cout << " G4ParticleTable::DumpTable : " << particle_name
           << " does not exist in ParticleTable " << G4endl;
    return;
  }
  particle->DumpTable();
}

G4ParticleDefinition* G4ParticleTable::Insert(G4ParticleDefinition* particle) {
  if (particle == nullptr) return nullptr;
  const auto inserted = fDictionary.emplace(particle->GetParticleName(), particle);
  // A duplicate name leaves the table unchanged and returns the definition already registered, so
  // a caller detects the clash by comparing the result with its argument.
  if (!inserted.second) return inserted.first->second;
  if (particle->GetPDGEncoding() != 0) {
    // emplace does not overwrite, so when definitions share a code the earliest inserted one stays
    // the owner.
    fEncodingDictionary.emplace(particle->GetPDGEncoding(), particle);
  }
  if (verboseLevel > 1) {
    G4cout << "G4ParticleTable::Insert() : " << particle->GetParticleName() << " inserted"
           << G4endl;
  }
  return particle;
}

G4ParticleDefinition* G4ParticleTable::Remove(G4ParticleDefinition* particle) {
  if (!contains(particle)) return nullptr;
  fDictionary.erase(particle->GetParticleName());
  const auto code = fEncodingDictionary.find(particle->GetPDGEncoding());
  // The code index changes only if this definition owned the code, since after a clash another
  // definition may own it.
  if (code != fEncodingDictionary.end() && code->second == particle) {
    fEncodingDictionary.erase(code);
    // Another definition sharing the encoding takes it over.
    for (const auto& entry : fDictionary) {
      if (entry.second->GetPDGEncoding() == particle->GetPDGEncoding()) {
        fEncodingDictionary.emplace(entry.second->GetPDGEncoding(), entry.second);
        break;
      }
    }
  }
  return particle;
}
