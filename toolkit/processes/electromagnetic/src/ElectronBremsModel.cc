/*
 * Plugs the analytic electron bremsstrahlung cross section into the generic bremsstrahlung model.
 * A cross-section object is made per material, and the full kinetic energy is the highest possible
 * photon energy. The per-atom cross section counts photons between the cut and min(maxEnergy, T),
 * computed as the difference of two integrals that both run up to T.
 */
#include "detail/ElectronBremsModel.hh"

#include <algorithm>
#include <cmath>

namespace detail {

ElectronBremsModel::ElectronBremsModel()
    : BremsstrahlungModel<ElectronBremsCrossSection>("eBremAnalytic", 0.) {}

std::unique_ptr<ElectronBremsCrossSection> ElectronBremsModel::MakeCrossSection(
    const G4Material& material, const G4ParticleDefinition&) const {
  return std::make_unique<ElectronBremsCrossSection>(material);
}

G4double ElectronBremsModel::HighestTransfer(const ElectronBremsCrossSection&,
                                             G4double kineticEnergy) const {
  return kineticEnergy;
}

G4double ElectronBremsModel::ComputeCrossSectionPerAtom(const G4ParticleDefinition*,
                                                        G4double kineticEnergy, G4double Z,
                                                        G4double, G4double cut,
                                                        G4double maxEnergy) {
  const G4double high = std::min(maxEnergy, kineticEnergy);
  // Returns 0 when the upper limit does not exceed the cut, and also for NaN, because the test is
  // negated.
  if (!(high > cut)) return 0.;
  // A non-integer Z is rounded to the nearest element.
  const auto z = static_cast<G4int>(std::lround(Z));
  G4double cross = ElectronBremsCrossSection::CrossSectionPerAtom(z, kineticEnergy, cut);
  if (high < kineticEnergy) {
    // Removes the photons above high, so only the window [cut, high] remains.
    cross -= ElectronBremsCrossSection::CrossSectionPerAtom(z, kineticEnergy, high);
  }
  // Clamps a small negative difference left by the two separate numerical integrals.
  return std::max(cross, 0.);
}

}  // namespace detail
