// G4DataVector: a vector of doubles, the container in which the energy cuts of every
// material-cuts couple are handed to electromagnetic models at initialisation.
#ifndef G4DataVector_hh
#define G4DataVector_hh

#include <vector>

#include "globals.hh"

class G4DataVector : public std::vector<G4double> {
 public:
  G4DataVector() = default;
  explicit G4DataVector(std::size_t cap) { reserve(cap); }
  G4DataVector(std::size_t cap, G4double value) : std::vector<G4double>(cap, value) {}
  virtual ~G4DataVector() = default;

  void insertAt(std::size_t pos, const G4double& a) { insert(begin() + pos, a); }
  std::size_t index(const G4double& a) const {
    for (std::size_t i = 0; i < size(); ++i) {
      if ((*this)[i] == a) return i;
    }
    return size();
  }
  std::size_t contains(const G4double& a) const { return index(a) < size() ? 1 : 0; }
  G4bool remove(const G4double& a) {
    const std::size_t i = index(a);
    if (i >= size()) return false;
    erase(begin() + i);
    return true;
  }
  std::size_t removeAll(const G4double& a) {
    const std::size_t before = size();
    while (remove(a)) {
    }
    return before - size();
  }
  enum { T_G4DataVector = 100 };
};

#endif
