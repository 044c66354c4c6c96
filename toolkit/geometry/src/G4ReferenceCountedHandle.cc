/*
 * Holds the allocator pointers shared by reference-counted handles. Each function returns a
 * reference to a function-local static that starts null, so a caller can create the allocator on
 * first use and store it back through that reference.
 */
#include "G4ReferenceCountedHandle.hh"

G4Allocator<G4CountedObject<void>>*& aCountedObjectAllocator() {
  static G4Allocator<G4CountedObject<void>>* allocator = nullptr;
  return allocator;
}

G4Allocator<G4ReferenceCountedHandle<void>>*& aRCHAllocator() {
  static G4Allocator<G4ReferenceCountedHandle<void>>* allocator = nullptr;
  return allocator;
}
