// A shared, reference-counted handle: the object is deleted with the last handle to it.
// Touchables are passed around the tracking in such handles (G4TouchableHandle).

#ifndef G4ReferenceCountedHandle_hh
#define G4ReferenceCountedHandle_hh

#include <memory>

#include "G4Types.hh"

template <class X>
class G4ReferenceCountedHandle {
 public:
  G4ReferenceCountedHandle(X* rep = nullptr) : fObj(rep) {}

  G4ReferenceCountedHandle& operator=(X* objPtr) {
    fObj.reset(objPtr);
    return *this;
  }

  unsigned int GetCount() const { return static_cast<unsigned int>(fObj.use_count()); }
  X* operator->() const { return fObj.get(); }
  G4bool operator!() const { return !fObj; }
  operator bool() const { return static_cast<bool>(fObj); }
  X* operator()() const { return fObj.get(); }

 private:
  std::shared_ptr<X> fObj;
};

#endif
