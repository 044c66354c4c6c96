#include "detail/NavigationLevelPool.hh"

namespace detail {

namespace {
// Room for this many levels before a stack grows (Geant4 starts its histories at 15).
constexpr std::size_t kInitialLevels = 16;
}  // namespace

NavigationLevelPool& NavigationLevelPool::Instance() {
  static auto* pool = new NavigationLevelPool;
  return *pool;
}

NavigationLevels* NavigationLevelPool::Take() {
  if (fFree.empty()) {
    auto* levels = new NavigationLevels;
    levels->reserve(kInitialLevels);
    return levels;
  }
  NavigationLevels* levels = fFree.back();
  fFree.pop_back();
  return levels;
}

}  // namespace detail
