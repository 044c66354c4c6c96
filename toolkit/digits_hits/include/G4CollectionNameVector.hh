// G4CollectionNameVector: the names of the hit collections a sensitive detector fills;
// detectors register theirs with collectionName.insert("name") in their constructors.
#ifndef G4CollectionNameVector_hh
#define G4CollectionNameVector_hh

#include <vector>

#include "globals.hh"

class G4CollectionNameVector : public std::vector<G4String> {
 public:
  using std::vector<G4String>::insert;
  void insert(const G4String& name) { push_back(name); }
};

#endif
