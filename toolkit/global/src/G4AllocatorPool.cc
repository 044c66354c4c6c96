#include "G4AllocatorPool.hh"

#include <algorithm>

namespace {
constexpr unsigned int kAlignment = alignof(std::max_align_t);
// A page holds at least this many chunks and spans at least kMinPageBytes.
constexpr unsigned int kMinChunksPerPage = 16;
constexpr unsigned int kMinPageBytes = 8192;

unsigned int ChunkSize(unsigned int n) {
  const unsigned int size = std::max<unsigned int>(n, sizeof(void*));
  return (size + kAlignment - 1) / kAlignment * kAlignment;
}
}  // namespace

G4AllocatorPool::G4AllocatorPool(unsigned int n)
    : esize(ChunkSize(n)),
      csize(std::max(kMinChunksPerPage * esize, (kMinPageBytes + esize - 1) / esize * esize)) {}

void G4AllocatorPool::Reset() {
  pages.clear();
  head = nullptr;
}

void G4AllocatorPool::Grow() {
  const std::size_t words = (csize + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
  pages.emplace_back(new std::max_align_t[words]);
  char* start = reinterpret_cast<char*>(pages.back().get());
  const std::size_t nelem = csize / esize;
  const std::size_t step = esize;
  // Thread the new chunks onto the free list in address order.
  for (std::size_t i = 0; i + 1 < nelem; ++i) {
    reinterpret_cast<G4PoolLink*>(start + i * step)->next =
        reinterpret_cast<G4PoolLink*>(start + (i + 1) * step);
  }
  reinterpret_cast<G4PoolLink*>(start + (nelem - 1) * step)->next = head;
  head = reinterpret_cast<G4PoolLink*>(start);
}
