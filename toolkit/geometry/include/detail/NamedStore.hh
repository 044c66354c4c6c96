// The common machinery of the toolkit's object stores (solids, logical and physical volumes,
// regions): a list of every object alive, filled by the objects' constructors and emptied by
// their destructors, lookup by name, and Clean(), which deletes everything still registered.

#ifndef detail_NamedStore_hh
#define detail_NamedStore_hh

#include <algorithm>
#include <vector>

#include "globals.hh"

namespace detail {

template <class T>
class NamedStore : public std::vector<T*> {
 public:
  void Register(T* object) { this->push_back(object); }

  // Removes the object; ignored while Clean() is deleting everything.
  void DeRegister(T* object) {
    if (fLocked) return;
    auto found = std::find(this->rbegin(), this->rend(), object);
    if (found != this->rend()) this->erase(std::next(found).base());
  }

  void DeleteAll() {
    fLocked = true;
    for (T* object : *this) delete object;
    this->clear();
    fLocked = false;
  }

  // The first (or, with reverseSearch, the last) object named name; nullptr with an optional
  // warning naming the store when there is none.
  T* FindByName(const G4String& name, G4bool verbose, G4bool reverseSearch,
                const char* origin) const {
    auto matches = [&name](const T* object) { return object->GetName() == name; };
    if (reverseSearch) {
      auto found = std::find_if(this->rbegin(), this->rend(), matches);
      if (found != this->rend()) return *found;
    } else {
      auto found = std::find_if(this->begin(), this->end(), matches);
      if (found != this->end()) return *found;
    }
    if (verbose) {
      G4ExceptionDescription ed;
      ed << "Object named " << name << " not found in the store.";
      G4Exception(origin, "GeomMgt1001", JustWarning, ed);
    }
    return nullptr;
  }

  G4bool IsLocked() const { return fLocked; }

 private:
  G4bool fLocked = false;
};

}  // namespace detail

#endif
