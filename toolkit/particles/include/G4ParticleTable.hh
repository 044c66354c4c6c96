// G4ParticleTable: the process-wide dictionary of particle definitions, keyed by name and by
// PDG encoding. Definitions insert themselves when constructed. Encoding 0 (the geantinos) is
// not indexed, and when two definitions share an encoding the first one keeps it.

#ifndef G4ParticleTable_hh
#define G4ParticleTable_hh

#include <map>

#include "G4ParticleTableIterator.hh"
#include "globals.hh"

class G4IonTable;
class G4ParticleDefinition;

class G4ParticleTable {
 public:
  using G4PTblDictionary = G4ParticleTableIterator<G4String, G4ParticleDefinition*>::Map;
  using G4PTblDicIterator = G4ParticleTableIterator<G4String, G4ParticleDefinition*>;
  using G4PTblEncodingDictionary = G4ParticleTableIterator<G4int, G4ParticleDefinition*>::Map;
  using G4PTblEncodingDicIterator = G4ParticleTableIterator<G4int, G4ParticleDefinition*>;

  virtual ~G4ParticleTable();
  G4ParticleTable(const G4ParticleTable&) = delete;
  G4ParticleTable& operator=(const G4ParticleTable&) = delete;

  static G4ParticleTable* GetParticleTable();

  G4bool contains(const G4ParticleDefinition* particle) const;
  G4bool contains(const G4String& particle_name) const;

  G4int entries() const;
  G4int size() const;

  // The index-th definition in name order; nullptr (name "") for an index out of range.
  G4ParticleDefinition* GetParticle(G4int index) const;
  const G4String& GetParticleName(G4int index) const;

  // nullptr when there is no such particle (and for encoding 0, which is not unique).
  G4ParticleDefinition* FindParticle(G4int PDGEncoding);
  G4ParticleDefinition* FindParticle(const G4String& particle_name);
  G4ParticleDefinition* FindParticle(const G4ParticleDefinition* particle);

  // The definition whose encoding is the anti-particle encoding of the given particle.
  G4ParticleDefinition* FindAntiParticle(G4int p_encoding);
  G4ParticleDefinition* FindAntiParticle(const G4String& p_name);
  G4ParticleDefinition* FindAntiParticle(const G4ParticleDefinition* p);

  G4PTblDicIterator* GetIterator() const;
  // The table of nuclei, which makes ions on demand.
  G4IonTable* GetIonTable() const;

  // Dumps one particle, or every particle for "ALL".
  void DumpTable(const G4String& particle_name = "ALL");

  // Returns the particle, or the definition already registered under its name.
  G4ParticleDefinition* Insert(G4ParticleDefinition* particle);
  // Returns the particle, or nullptr when it was not in the table.
  G4ParticleDefinition* Remove(G4ParticleDefinition* particle);

  void SetVerboseLevel(G4int value) { verboseLevel = value; }
  G4int GetVerboseLevel() const { return verboseLevel; }

 private:
  G4ParticleTable();

  G4PTblDictionary fDictionary;
  G4PTblEncodingDictionary fEncodingDictionary;
  // The one iterator handed out by GetIterator(); callers reset() it before each walk.
  mutable G4PTblDicIterator fIterator;
  G4int verboseLevel = 1;
};

#endif
