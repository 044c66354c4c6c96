// PileUpTimes: the times of the beam particles of one event under pile-up. The trigger particle
// arrives at time 0; further particles of a beam of the given rate arrive at exponentially spaced
// times. Earlier arrivals are drawn backwards from 0 and kept while inside the time window, and
// beyond it as long as each one's muon decay (lifetime 2197.03 ns, PDG 2006) falls inside the
// window; later arrivals are kept while before the window's end. At most six times are held: the
// trigger and five more, a sixth and later accepted time replacing the fifth.

#ifndef PileUpTimes_hh
#define PileUpTimes_hh

#include <array>
#include <cstddef>
#include <functional>

#include "globals.hh"

class PileUpTimes {
 public:
  static constexpr std::size_t kCapacity = 6;

  // Replaces the held times by a new train. The rate is in arrivals per unit of time (internal
  // units), tmin <= 0 (with tmax < 0 no later arrival is drawn), and `uniform` returns numbers
  // in (0, 1).
  void Draw(G4double rate, G4double tmin, G4double tmax, const std::function<G4double()>& uniform);

  std::size_t size() const { return fCount; }
  const G4double* begin() const { return fTimes.data(); }
  const G4double* end() const { return fTimes.data() + fCount; }

 private:
  void Accept(G4double time);

  std::array<G4double, kCapacity> fTimes{};
  std::size_t fCount = 0;
};

#endif
