// G4Allocator<Type>: a pool allocator for objects created and destroyed by the million (hits,
// trajectory points, tracks). Classes route their operator new/delete to MallocSingle and
// FreeSingle; freed storage is reused, and the pool grows by pages as needed. The standard
// allocator interface is provided too, so the allocator can serve a container.

#ifndef G4Allocator_hh
#define G4Allocator_hh

#include <cstddef>
#include <new>
#include <typeinfo>

#include "G4AllocatorBase.hh"
#include "G4AllocatorPool.hh"

template <class Type>
class G4Allocator : public G4AllocatorBase {
  static_assert(alignof(Type) <= alignof(std::max_align_t),
                "G4Allocator cannot serve over-aligned types");

 public:
  using value_type = Type;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using pointer = Type*;
  using const_pointer = const Type*;
  using reference = Type&;
  using const_reference = const Type&;

  template <class U>
  struct rebind {
    using other = G4Allocator<U>;
  };

  G4Allocator() noexcept : mem(sizeof(Type)), tname(typeid(G4Allocator<Type>).name()) {}
  // A copy starts with a pool of its own: storage is never shared between allocators.
  G4Allocator(const G4Allocator&) noexcept : G4Allocator() {}
  template <class U>
  G4Allocator(const G4Allocator<U>&) noexcept : G4Allocator() {}
  G4Allocator& operator=(const G4Allocator&) = delete;
  ~G4Allocator() noexcept override = default;

  // Uninitialised storage for one Type; construct it with placement new (operator new does).
  Type* MallocSingle() { return static_cast<Type*>(mem.Alloc()); }
  void FreeSingle(Type* anElement) { mem.Free(anElement); }

  void ResetStorage() override { mem.Reset(); }
  std::size_t GetAllocatedSize() const override { return mem.Size(); }
  int GetNoPages() const override { return mem.GetNoPages(); }
  std::size_t GetPageSize() const override { return mem.GetPageSize(); }
  void IncreasePageSize(unsigned int sz) override {
    ResetStorage();
    mem.GrowPageSize(sz);
  }
  const char* GetPoolType() const override { return tname; }

  pointer address(reference r) const { return &r; }
  const_pointer address(const_reference r) const { return &r; }

  pointer allocate(size_type n, void* = nullptr) {
    if (n == 1) return MallocSingle();
    return static_cast<Type*>(::operator new(n * sizeof(Type)));
  }
  void deallocate(pointer p, size_type n) {
    if (n == 1) {
      FreeSingle(p);
    } else {
      ::operator delete(p);
    }
  }

  void construct(pointer p, const Type& val) { new (static_cast<void*>(p)) Type(val); }
  void destroy(pointer p) { p->~Type(); }
  size_type max_size() const noexcept { return static_cast<size_type>(-1) / sizeof(Type); }

 private:
  G4AllocatorPool mem;
  const char* tname;
};

// Allocators compare equal, as containers need for splicing (std::list::remove_if): a chunk
// freed through another allocator of the same type joins that allocator's free list, while its
// page stays with the allocator that took it, so it stays valid as long as that one lives.
template <class T1, class T2>
bool operator==(const G4Allocator<T1>&, const G4Allocator<T2>&) noexcept {
  return true;
}

template <class T1, class T2>
bool operator!=(const G4Allocator<T1>&, const G4Allocator<T2>&) noexcept {
  return false;
}

#endif
