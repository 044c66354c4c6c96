// NavigationLevelPool: the level stacks of navigation histories, kept for reuse. Every
// touchable copies the navigator's history, one at each boundary a track crosses; a stack given
// back here keeps its capacity for the next history, so after the first events making a
// touchable takes nothing from the heap (Geant4 pools its level vectors the same way).

#ifndef detail_NavigationLevelPool_hh
#define detail_NavigationLevelPool_hh

#include <vector>

#include "detail/NavigationLevel.hh"

namespace detail {

class NavigationLevelPool {
 public:
  // Never destroyed: histories in static storage may give their stacks back at exit.
  static NavigationLevelPool& Instance();

  NavigationLevelPool(const NavigationLevelPool&) = delete;
  NavigationLevelPool& operator=(const NavigationLevelPool&) = delete;

  // A stack of unspecified contents, owned by the caller until it is given back.
  NavigationLevels* Take();
  void Give(NavigationLevels* levels) { fFree.push_back(levels); }

 private:
  NavigationLevelPool() = default;

  std::vector<NavigationLevels*> fFree;
};

}  // namespace detail

#endif
