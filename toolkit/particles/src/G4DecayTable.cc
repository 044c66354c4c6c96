/*
 * Keeps a particle's decay channels sorted by falling branching ratio; the table owns them and
 * deletes them with itself. It picks one channel at random among those open at a given parent
 * mass. The first inserted channel fixes the parent, and a channel of any other parent raises a
 * fatal exception.
 */
#include "G4DecayTable.hh"

#include <algorithm>

#include "G4ParticleDefinition.hh"
#include "G4SystemOfUnits.hh"
#include "Randomize.hh"

G4DecayTable::G4DecayTable() = default;

G4DecayTable::~G4DecayTable() {
  for (G4VDecayChannel* channel : channels) delete channel;
}

void G4DecayTable::Insert(G4VDecayChannel* aChannel) {
  if (aChannel == nullptr) return;
  G4ParticleDefinition* channelParent = aChannel->GetParent();
  if (parent == nullptr) parent = channelParent;
  if (channelParent == nullptr || channelParent != parent) {
    G4ExceptionDescription message;
    message << "channel \"" << aChannel->GetKinematicsName() << "\" of parent \""
            << aChannel->GetParentName() << "\" cannot join the decay table of \""
            << (parent != nullptr ? parent->GetParticleName() : G4String("(none)")) << "\"";
    G4Exception("G4DecayTable::Insert()", "PART401", FatalErrorInArgument, message);
    return;
  }
  // Before the first channel with a smaller branching ratio.
  const auto position =
      std::upper_bound(channels.begin(), channels.end(), aChannel,
                       [](const G4VDecayChannel* a, const G4VDecayChannel* b) { return *b < *a; });
  // Because the comparison is reversed, the vector stays descending, and upper_bound places a
  // channel after those of equal ratio, so ties keep their insertion order.
  channels.insert(position, aChannel);
}

// Draws only among open channels, weighted by their ratios: with open ratios 0.6 and 0.2, openBR
// is 0.8, and a target of 0.7 passes 0.6 and lands on the second. A negative mass means the
// parent's PDG mass. Returns nullptr when the table is empty or no channel is open.
G4VDecayChannel* G4DecayTable::SelectADecayChannel(G4double parentMass) {
  if (channels.empty()) return nullptr;
  if (parentMass < 0.0) parentMass = parent->GetPDGMass();
  G4double openBR = 0.0;
  for (G4VDecayChannel* channel : channels) {
    if (channel->IsOKWithParentMass(parentMass)) openBR += channel->GetBR();
  }
  if (openBR <= 0.0) {
    G4ExceptionDescription message;
    message << "no decay channel of " << parent->GetParticleName() << " is open at mass "
            << parentMass / MeV << " MeV";
    G4Exception("G4DecayTable::SelectADecayChannel()", "PART402", JustWarning, message);
    return nullptr;
  }
  const G4double target = openBR * G4UniformRand();
  G4double cumulative = 0.0;
  G4VDecayChannel* lastOpen = nullptr;
  for (G4VDecayChannel* channel : channels) {
    if (!channel->IsOKWithParentMass(parentMass)) continue;
    lastOpen = channel;
    cumulative += channel->GetBR();
    if (target < cumulative) return channel;
  }
  // Rounding in the running sum can leave target just above it: the last open channel.
  return lastOpen;
}

G4VDecayChannel* G4DecayTable::GetDecayChannel(G4int index) const {
  if (index < 0 || index >= entries()) return nullptr;
  return channels[index];
}

void G4DecayTable::DumpInfo() const {
  G4cout << "G4DecayTable:  "
         << (parent != nullptr ? parent->GetParticleName() : G4String("(empty)")) << G4endl;
  for (std::size_t index = 0; index < channels.size(); ++index) {
    G4cout << index << ": ";
    channels[index]->DumpInfo();
  }
}
