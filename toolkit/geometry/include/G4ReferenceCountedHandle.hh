// A shared, reference-counted handle: the object is deleted with the last handle to it.
// Touchables are passed around the tracking in such handles (G4TouchableHandle), one made at
// every boundary, so the counters (G4CountedObject) come from a G4Allocator pool shared by all
// handle types, as in Geant4, and making or dropping a handle never touches the heap.

#ifndef G4ReferenceCountedHandle_hh
#define G4ReferenceCountedHandle_hh

#include <cstddef>

#include "G4Allocator.hh"
#include "G4Types.hh"

template <class X>
class G4ReferenceCountedHandle;

// The object and the number of handles to it; deletes the object with the last release.
template <class X>
class G4CountedObject {
  friend class G4ReferenceCountedHandle<X>;

 public:
  explicit G4CountedObject(X* pObj = nullptr) : fRep(pObj) {}
  ~G4CountedObject() { delete fRep; }
  G4CountedObject(const G4CountedObject&) = delete;
  G4CountedObject& operator=(const G4CountedObject&) = delete;

  void AddRef() { ++fCount; }
  void Release() {
    if (--fCount == 0) delete this;
  }

  inline void* operator new(std::size_t);
  inline void operator delete(void* pObj);

 private:
  unsigned int fCount = 0;
  X* fRep = nullptr;
};

// One pool serves the counters of every type: they differ only in the pointer's type.
G4Allocator<G4CountedObject<void>>*& aCountedObjectAllocator();

template <class X>
inline void* G4CountedObject<X>::operator new(std::size_t) {
  static_assert(sizeof(G4CountedObject<X>) == sizeof(G4CountedObject<void>) &&
                    alignof(G4CountedObject<X>) == alignof(G4CountedObject<void>),
                "counters of every type share one pool");
  if (aCountedObjectAllocator() == nullptr) {
    aCountedObjectAllocator() = new G4Allocator<G4CountedObject<void>>;
  }
  return aCountedObjectAllocator()->MallocSingle();
}

template <class X>
inline void G4CountedObject<X>::operator delete(void* pObj) {
  aCountedObjectAllocator()->FreeSingle(static_cast<G4CountedObject<void>*>(pObj));
}

template <class X>
class G4ReferenceCountedHandle {
 public:
  G4ReferenceCountedHandle(X* rep = nullptr) : fObj(NewCounter(rep)) {}
  G4ReferenceCountedHandle(const G4ReferenceCountedHandle& right) : fObj(right.fObj) {
    if (fObj != nullptr) fObj->AddRef();
  }
  ~G4ReferenceCountedHandle() {
    if (fObj != nullptr) fObj->Release();
  }

  G4ReferenceCountedHandle& operator=(const G4ReferenceCountedHandle& right) {
    if (fObj == right.fObj) return *this;
    if (right.fObj != nullptr) right.fObj->AddRef();
    if (fObj != nullptr) fObj->Release();
    fObj = right.fObj;
    return *this;
  }
  // Takes ownership of objPtr; the object held so far loses this handle's reference.
  G4ReferenceCountedHandle& operator=(X* objPtr) {
    if (objPtr != nullptr && objPtr == operator()()) return *this;
    G4CountedObject<X>* counted = NewCounter(objPtr);
    if (fObj != nullptr) fObj->Release();
    fObj = counted;
    return *this;
  }

  // The number of handles sharing the object (0 for an empty handle).
  unsigned int Count() const { return fObj != nullptr ? fObj->fCount : 0u; }
  X* operator->() const { return operator()(); }
  G4bool operator!() const { return operator()() == nullptr; }
  operator bool() const { return operator()() != nullptr; }
  X* operator()() const { return fObj != nullptr ? fObj->fRep : nullptr; }

  inline void* operator new(std::size_t);
  inline void operator delete(void* pObj);

 private:
  static G4CountedObject<X>* NewCounter(X* rep) {
    if (rep == nullptr) return nullptr;
    auto* counted = new G4CountedObject<X>(rep);
    counted->AddRef();
    return counted;
  }

  G4CountedObject<X>* fObj = nullptr;
};

// The pool of handles made with new (rare: handles are normally members or locals).
G4Allocator<G4ReferenceCountedHandle<void>>*& aRCHAllocator();

template <class X>
inline void* G4ReferenceCountedHandle<X>::operator new(std::size_t) {
  static_assert(sizeof(G4ReferenceCountedHandle<X>) == sizeof(G4ReferenceCountedHandle<void>),
                "handles of every type share one pool");
  if (aRCHAllocator() == nullptr) aRCHAllocator() = new G4Allocator<G4ReferenceCountedHandle<void>>;
  return aRCHAllocator()->MallocSingle();
}

template <class X>
inline void G4ReferenceCountedHandle<X>::operator delete(void* pObj) {
  aRCHAllocator()->FreeSingle(static_cast<G4ReferenceCountedHandle<void>*>(pObj));
}

#endif
