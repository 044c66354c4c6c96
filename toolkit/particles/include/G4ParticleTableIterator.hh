// G4ParticleTableIterator: walks a dictionary of the particle table (by name or by encoding)
// in key order, as physics lists do to attach processes:
//   it->reset(); while ((*it)()) { G4ParticleDefinition* p = it->value(); ... }

#ifndef G4ParticleTableIterator_hh
#define G4ParticleTableIterator_hh

#include <map>

#include "globals.hh"

template <class K, class V>
class G4ParticleTableIterator {
 public:
  using Map = std::map<K, V, std::less<K>>;

  explicit G4ParticleTableIterator(Map& adict) : mydict(&adict) {}

  // Advances to the next entry; false once the dictionary is exhausted. The first call after
  // reset() lands on the first entry.
  G4bool operator++() {
    if (!defined) {
      it = mydict->begin();
      defined = true;
    } else if (it != mydict->end()) {
      ++it;
    }
    return it != mydict->end();
  }
  G4bool operator()() { return ++(*this); }

  // This toolkit defines no ions, so the flag that skips them changes nothing.
  void reset(G4bool /*ifSkipIon*/ = true) { defined = false; }

  V value() const { return it->second; }

 private:
  Map* mydict;
  typename Map::iterator it;
  G4bool defined = false;
};

#endif
