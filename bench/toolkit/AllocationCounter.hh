// Counts heap allocations: replaces the global operator new and delete of the benchmark program
// that includes this header (include it in exactly one source of a program). Read
// HeapAllocations() before and after the code under test.
#ifndef AllocationCounter_hh
#define AllocationCounter_hh

#include <atomic>
#include <cstdlib>
#include <new>

namespace detail {
inline std::atomic<long> heapAllocations{0};
}  // namespace detail

inline long HeapAllocations() {
  return detail::heapAllocations;
}

void* operator new(std::size_t size) {
  ++detail::heapAllocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

#endif
