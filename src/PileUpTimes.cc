#include "PileUpTimes.hh"

#include <cmath>

#include "G4SystemOfUnits.hh"

namespace {
const G4double kMuonLifetime = 2197.03 * ns;
}

void PileUpTimes::Draw(G4double rate, G4double tmin, G4double tmax,
                       const std::function<G4double()>& uniform) {
  fCount = 0;
  Accept(0.);
  if (rate <= 0.) {
    return;
  }
  // Backwards from the trigger: the first arrival that is neither inside the window nor decays
  // inside it ends the search.
  G4double time = 0.;
  while (true) {
    time += std::log(uniform()) / rate;
    const G4double decay = time - kMuonLifetime * std::log(uniform());
    if (time < tmin && (decay < tmin || decay > tmax)) {
      break;
    }
    Accept(time);
  }
  if (tmax < 0.) {
    return;
  }
  time = 0.;
  while (true) {
    time -= std::log(uniform()) / rate;
    if (time >= tmax) {
      break;
    }
    Accept(time);
  }
}

void PileUpTimes::Accept(G4double time) {
  if (fCount < kCapacity) {
    fTimes[fCount++] = time;
  } else {
    fTimes[kCapacity - 1] = time;
  }
}
