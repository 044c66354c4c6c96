/*
 * Splits fFront to fBack into kCount equal slices along z and gives, for a step from z0 to z1, the
 * step fraction at which each slice is first entered.
 */
#include "FoilSlices.hh"

std::array<G4double, FoilSlices::kCount> FoilSlices::Entries(G4double z0, G4double z1) const {
  std::array<G4double, kCount> entries{};
  const G4double thickness = (fBack - fFront) / kCount;
  for (int slice = 0; slice < kCount; ++slice) {
    const G4double low = fFront + slice * thickness;
    const G4double high = slice + 1 == kCount ? fBack : low + thickness;
    if (z0 >= low && z0 <= high) {
      entries[slice] = 0.;
    } else if (z0 < low && z1 >= low) {
      // Entered through its low edge while moving forward: low = 2, z0 = 0, z1 = 4 gives 0.5.
      entries[slice] = (low - z0) / (z1 - z0);
    } else if (z0 > high && z1 <= high) {
      entries[slice] = (z0 - high) / (z0 - z1);
    } else {
      entries[slice] = -1.;
    }
  }
  return entries;
}
