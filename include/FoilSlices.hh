// FoilSlices: the zirconium foil cut into five slices of equal thickness along z, the first one
// upstream. For a straight step inside the foil it tells, for each slice the step reaches, the
// fraction of the step at which the track first is in that slice: 0 when the step starts in it,
// otherwise where the step crosses the slice's face on its way (downstream or back upstream).

#ifndef FoilSlices_hh
#define FoilSlices_hh

#include <array>

#include "G4Types.hh"

class FoilSlices {
 public:
  static constexpr int kCount = 5;

  FoilSlices() = default;
  FoilSlices(G4double front, G4double back) : fFront(front), fBack(back) {}

  // For each slice, the fraction of the step from z0 to z1 at which it enters the slice, or a
  // negative value when the step does not reach it.
  std::array<G4double, kCount> Entries(G4double z0, G4double z1) const;

 private:
  G4double fFront = 0.;
  G4double fBack = 0.;
};

#endif
