#include "G4RToEConvForGamma.hh"

#include <cmath>

#include "G4Element.hh"
#include "G4Gamma.hh"
#include "G4NistManager.hh"
#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"

namespace {

// Klein-Nishina cross section per electron; the Thomson limit with its first corrections for
// soft photons, where the closed form loses its digits.
G4double KleinNishina(G4double energy) {
  const G4double k = energy / electron_mass_c2;
  const G4double thomson = 8. / 3. * pi * classic_electr_radius * classic_electr_radius;
  if (k < 1.e-3) return thomson * (1. - 2. * k + 5.2 * k * k);
  const G4double l = std::log(1. + 2. * k);
  const G4double a = (1. + k) / (k * k) * (2. * (1. + k) / (1. + 2. * k) - l / k);
  return twopi * classic_electr_radius * classic_electr_radius *
         (a + l / (2. * k) - (1. + 3. * k) / ((1. + 2. * k) * (1. + 2. * k)));
}

}  // namespace

G4RToEConvForGamma::G4RToEConvForGamma() {
  theParticle = G4Gamma::Gamma();
}

G4double G4RToEConvForGamma::ComputeValue(const G4int Z, const G4double kinEnergy) {
  const G4double z = Z / 8.;
  const G4double photoelectric = 146. * barn * z * z * z * z * std::pow(10. * keV / kinEnergy, 3);
  const G4double compton = Z * KleinNishina(kinEnergy);
  G4double pair = 0.;
  if (kinEnergy > 2. * electron_mass_c2) {
    const G4double threshold = 1. - 2. * electron_mass_c2 / kinEnergy;
    pair = 7. / 9. * G4NistManager::Instance()->FindOrBuildElement(Z)->GetfRadTsai() * threshold *
           threshold;
  }
  return photoelectric + compton + pair;
}

G4double G4RToEConvForGamma::Convert(const G4double rangeCut, const G4Material* material) {
  const std::vector<G4double>& grid = EnergyGrid();
  // Five absorption lengths grow with the energy up to the pair threshold: the cut energy is
  // where they first reach the cut, interpolated in log-log between grid points.
  G4double previousLength = 5. / MaterialValue(material, grid.front());
  if (previousLength >= rangeCut) return grid.front();
  for (std::size_t i = 1; i < grid.size(); ++i) {
    const G4double length = 5. / MaterialValue(material, grid[i]);
    if (length >= rangeCut) {
      const G4double fraction =
          std::log(rangeCut / previousLength) / std::log(length / previousLength);
      return grid[i - 1] * std::pow(grid[i] / grid[i - 1], fraction);
    }
    previousLength = length;
  }
  return grid.back();
}
