// G4ProcessVector: an ordered list of processes, as the process manager keeps them for each
// moment of a step. Entries may be null: an inactivated process leaves a null in its place so
// that the positions of the others stay put.
#ifndef G4ProcessVector_hh
#define G4ProcessVector_hh

#include <cstddef>
#include <vector>

#include "globals.hh"

class G4VProcess;

class G4ProcessVector {
 public:
  G4ProcessVector() = default;
  explicit G4ProcessVector(std::size_t siz) { pProcVector.reserve(siz); }
  G4ProcessVector(const G4ProcessVector&) = default;
  G4ProcessVector& operator=(const G4ProcessVector&) = default;
  virtual ~G4ProcessVector() = default;

  G4bool operator==(const G4ProcessVector& right) const { return this == &right; }

  std::size_t entries() const { return pProcVector.size(); }
  std::size_t length() const { return pProcVector.size(); }
  std::size_t size() const { return pProcVector.size(); }

  // The position of the process, -1 when absent.
  G4int index(G4VProcess* aProcess) const;
  G4bool contains(G4VProcess* aProcess) const { return index(aProcess) >= 0; }

  G4bool insert(G4VProcess* aProcess) {
    pProcVector.push_back(aProcess);
    return true;
  }
  G4bool insertAt(G4int i, G4VProcess* aProcess);
  G4VProcess* removeAt(G4int i);
  G4VProcess* removeLast();
  void clear() { pProcVector.clear(); }

  G4VProcess* const& operator[](G4int index) const {
    return pProcVector[static_cast<std::size_t>(index)];
  }
  G4VProcess*& operator()(G4int index) { return pProcVector[static_cast<std::size_t>(index)]; }

 private:
  std::vector<G4VProcess*> pProcVector;
};

#endif
