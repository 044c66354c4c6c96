// G4DecayTable: the decay channels of one parent particle, kept in decreasing order of
// branching ratio, and owned by the table. SelectADecayChannel() draws a channel with
// probability proportional to its branching ratio among the channels that are open at the
// given parent mass.

#ifndef G4DecayTable_hh
#define G4DecayTable_hh

#include <vector>

#include "G4VDecayChannel.hh"
#include "globals.hh"

class G4ParticleDefinition;

class G4DecayTable {
 public:
  using G4VDecayChannelVector = std::vector<G4VDecayChannel*>;

  G4DecayTable();
  ~G4DecayTable();
  G4DecayTable(const G4DecayTable&) = delete;
  G4DecayTable& operator=(const G4DecayTable&) = delete;

  G4bool operator==(const G4DecayTable& right) const { return this == &right; }
  G4bool operator!=(const G4DecayTable& right) const { return this != &right; }

  // Takes ownership of the channel. Every channel of a table must have the same parent; a
  // channel of another parent is a fatal error. Channels of equal branching ratio keep their
  // order of insertion.
  void Insert(G4VDecayChannel* aChannel);

  G4int entries() const { return static_cast<G4int>(channels.size()); }

  // A channel drawn by branching ratio among those open at parentMass (the parent's PDG mass
  // when negative); nullptr, with a warning, when none is open.
  G4VDecayChannel* SelectADecayChannel(G4double parentMass = -1.);

  // nullptr for an index out of range.
  G4VDecayChannel* GetDecayChannel(G4int index) const;
  G4VDecayChannel* operator[](G4int index) { return GetDecayChannel(index); }

  void DumpInfo() const;

 private:
  G4ParticleDefinition* parent = nullptr;
  G4VDecayChannelVector channels;
};

#endif
