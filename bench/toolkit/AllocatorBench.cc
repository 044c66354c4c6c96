// Compares G4Allocator with the global operator new/delete for a hit-sized object, in the
// pattern of an event loop: a burst of allocations, then all of them freed, repeated. Prints
// nanoseconds per allocate+free pair and the pool's pages after the run.

#include <chrono>
#include <cstdio>
#include <vector>

#include "G4Allocator.hh"

namespace {
struct HitLike {
  double values[12];
  int ids[4];
};

constexpr int kPerEvent = 2000;
constexpr int kEvents = 2000;

template <class Allocate, class Free>
double NanosecondsPerPair(Allocate allocate, Free release) {
  std::vector<HitLike*> live(kPerEvent);
  const auto start = std::chrono::steady_clock::now();
  for (int event = 0; event < kEvents; ++event) {
    for (auto& p : live) {
      p = allocate();
      p->ids[0] = event;
    }
    for (auto* p : live) release(p);
  }
  const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
  return elapsed.count() / (static_cast<double>(kPerEvent) * kEvents);
}
}  // namespace

int main() {
  G4Allocator<HitLike> pool;
  const double pooled = NanosecondsPerPair([&] { return pool.MallocSingle(); },
                                           [&](HitLike* p) { pool.FreeSingle(p); });
  const double heap = NanosecondsPerPair([] { return new HitLike; }, [](HitLike* p) { delete p; });
  std::printf("object size %zu bytes, %d objects per event, %d events\n", sizeof(HitLike),
              kPerEvent, kEvents);
  std::printf("G4Allocator     %6.2f ns per allocate+free\n", pooled);
  std::printf("new/delete      %6.2f ns per allocate+free\n", heap);
  std::printf("ratio heap/pool %6.2f\n", heap / pooled);
  std::printf("pool pages %d of %zu bytes (%zu bytes held)\n", pool.GetNoPages(),
              pool.GetPageSize(), pool.GetAllocatedSize());
  return 0;
}
