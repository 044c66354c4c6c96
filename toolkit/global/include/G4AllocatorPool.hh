// The memory pool behind G4Allocator: fixed-size chunks carved from pages, kept on a free list.
// Freed chunks are reused before a new page is taken, and the pool grows by whole pages when
// the list is empty, so allocating and freeing in the event loop costs a few pointer moves.

#ifndef G4AllocatorPool_hh
#define G4AllocatorPool_hh

#include <cstddef>
#include <memory>
#include <vector>

class G4AllocatorPool {
 public:
  explicit G4AllocatorPool(unsigned int n = sizeof(void*));
  ~G4AllocatorPool() = default;

  G4AllocatorPool(const G4AllocatorPool&) = delete;
  G4AllocatorPool& operator=(const G4AllocatorPool&) = delete;

  inline void* Alloc();
  inline void Free(void* b);

  // Bytes held in pages.
  unsigned int Size() const { return static_cast<unsigned int>(pages.size()) * csize; }
  // Returns every page; chunks handed out before become invalid.
  void Reset();
  int GetNoPages() const { return static_cast<int>(pages.size()); }
  unsigned int GetPageSize() const { return csize; }
  // Multiplies the page size by factor for the pages taken from now on.
  void GrowPageSize(unsigned int factor) { csize = (factor != 0u) ? csize * factor : csize; }

 private:
  struct G4PoolLink {
    G4PoolLink* next;
  };

  void Grow();

  const unsigned int esize;
  unsigned int csize;
  std::vector<std::unique_ptr<std::max_align_t[]>> pages;
  G4PoolLink* head = nullptr;
};

inline void* G4AllocatorPool::Alloc() {
  if (head == nullptr) Grow();
  G4PoolLink* p = head;
  head = p->next;
  return p;
}

inline void G4AllocatorPool::Free(void* b) {
  auto* p = static_cast<G4PoolLink*>(b);
  p->next = head;
  head = p;
}

#endif
