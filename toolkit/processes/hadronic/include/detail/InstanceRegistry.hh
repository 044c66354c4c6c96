// InstanceRegistry: owner of every object of a kind that processes share (cross-section data
// sets, hadronic models), as Geant4's registries own them: objects enter when constructed,
// leave when deleted by someone else, and the rest are deleted at the end of the program.
#ifndef detail_InstanceRegistry_hh
#define detail_InstanceRegistry_hh

#include <algorithm>
#include <vector>

namespace detail {

template <class T>
class InstanceRegistry {
 public:
  static InstanceRegistry& Instance() {
    static InstanceRegistry registry;
    return registry;
  }
  InstanceRegistry(const InstanceRegistry&) = delete;
  InstanceRegistry& operator=(const InstanceRegistry&) = delete;

  void Register(T* object) { fObjects.push_back(object); }
  void DeRegister(T* object) {
    fObjects.erase(std::remove(fObjects.begin(), fObjects.end(), object), fObjects.end());
  }

 private:
  InstanceRegistry() = default;
  ~InstanceRegistry() {
    // Each deletion deregisters the object, so take them from the back.
    while (!fObjects.empty()) delete fObjects.back();
  }

  std::vector<T*> fObjects;
};

}  // namespace detail

#endif
