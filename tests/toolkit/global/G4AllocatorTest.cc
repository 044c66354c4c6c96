/*
 * Exercises G4Allocator as a pool of fixed-size blocks carved from pages of GetPageSize bytes.
 * Freed blocks go back to the pool and are handed out again before a new page is taken.
 * IncreasePageSize drops the pages held and enlarges later ones. The same pool serves class-level
 * operator new and delete and standard containers.
 */
#include <gtest/gtest.h>

#include <list>
#include <set>
#include <vector>

#include "G4Allocator.hh"

namespace {
struct Hit {
  double energy[4];
  int id;
};

struct PooledHit {
  explicit PooledHit(int i) : id(i) {}
  inline void* operator new(std::size_t);
  inline void operator delete(void* hit);
  int id;
  double payload[6] = {};
};

G4Allocator<PooledHit>* PooledHitAllocator = nullptr;

// The pool is created on the first allocation; every PooledHit then comes from it and returns to
// it in operator delete.
void* PooledHit::operator new(std::size_t) {
  if (PooledHitAllocator == nullptr) PooledHitAllocator = new G4Allocator<PooledHit>;
  return PooledHitAllocator->MallocSingle();
}

void PooledHit::operator delete(void* hit) {
  PooledHitAllocator->FreeSingle(static_cast<PooledHit*>(hit));
}
}  // namespace

TEST(G4Allocator, FreedBlocksAreReused) {
  G4Allocator<Hit> allocator;
  Hit* first = allocator.MallocSingle();
  allocator.FreeSingle(first);
  // The block just freed is the next one handed out.
  EXPECT_EQ(allocator.MallocSingle(), first);
  EXPECT_EQ(allocator.GetNoPages(), 1);
}

TEST(G4Allocator, GrowsByPagesAndHandsOutDistinctAlignedBlocks) {
  G4Allocator<Hit> allocator;
  std::set<Hit*> blocks;
  const std::size_t perPage = allocator.GetPageSize() / sizeof(Hit);
  // Three full pages plus seven blocks need at least a fourth page.
  const std::size_t count = 3 * perPage + 7;
  for (std::size_t i = 0; i < count; ++i) {
    Hit* h = allocator.MallocSingle();
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(h) % alignof(std::max_align_t), 0u);
    h->id = static_cast<int>(i);
    blocks.insert(h);
  }
  EXPECT_EQ(blocks.size(), count);
  EXPECT_GE(allocator.GetNoPages(), 4);
  EXPECT_EQ(allocator.GetAllocatedSize(), allocator.GetNoPages() * allocator.GetPageSize());
  const int pages = allocator.GetNoPages();
  for (Hit* h : blocks) allocator.FreeSingle(h);
  // After everything is freed, the same number of blocks is served from the existing pages.
  for (std::size_t i = 0; i < count; ++i) allocator.MallocSingle();
  EXPECT_EQ(allocator.GetNoPages(), pages);
}

TEST(G4Allocator, ResetAndLargerPages) {
  G4Allocator<Hit> allocator;
  allocator.MallocSingle();
  const std::size_t pageSize = allocator.GetPageSize();
  // Doubling the page size drops the pages held, so the next allocation takes one page of the new
  // size.
  allocator.IncreasePageSize(2);
  EXPECT_EQ(allocator.GetNoPages(), 0);
  EXPECT_EQ(allocator.GetPageSize(), 2 * pageSize);
  allocator.MallocSingle();
  EXPECT_EQ(allocator.GetAllocatedSize(), 2 * pageSize);
}

TEST(G4Allocator, ServesClassOperatorNewAndDelete) {
  std::vector<PooledHit*> hits;
  for (int i = 0; i < 5000; ++i) hits.push_back(new PooledHit(i));
  for (int i = 0; i < 5000; ++i) ASSERT_EQ(hits[static_cast<std::size_t>(i)]->id, i);
  PooledHit* last = hits.back();
  delete last;
  hits.pop_back();
  PooledHit* again = new PooledHit(-1);
  // The block freed last is the one reused.
  EXPECT_EQ(again, last);
  hits.push_back(again);
  for (auto* h : hits) delete h;
}

TEST(G4Allocator, WorksAsAStandardAllocator) {
  std::list<int, G4Allocator<int>> values;
  for (int i = 0; i < 1000; ++i) values.push_back(i);
  values.remove_if([](int v) { return v % 2 == 0; });
  EXPECT_EQ(values.size(), 500u);
  EXPECT_EQ(values.front(), 1);
  std::vector<double, G4Allocator<double>> v(100, 1.5);
  EXPECT_DOUBLE_EQ(v[99], 1.5);
}
