/*
 * Holds the shared pool pointer, which starts null until the first typed collection is allocated.
 */
#include "G4THitsCollection.hh"

G4Allocator<G4HitsCollection>*& anHCAllocator() {
  static G4Allocator<G4HitsCollection>* allocator = nullptr;
  return allocator;
}
