/*
 * Converts a production range cut into a kinetic-energy cut for a material by integrating the
 * range over a logarithmic energy grid. The energy limits live in one function-local static shared
 * by all callers, and the grid is rebuilt only when those limits change. MaterialValue sums
 * ComputeValue per element, weighted by atom density, to give the loss used in the integral.
 */
#include "G4VRangeToEnergyConverter.hh"

#include <cmath>

#include "G4Element.hh"
#include "G4Material.hh"
#include "G4SystemOfUnits.hh"

namespace {

struct EnergyLimits {
  G4double low = 990. * eV;
  G4double high = 100. * TeV;
  G4double maxCut = 10. * GeV;
};

EnergyLimits& Limits() {
  static EnergyLimits limits;
  return limits;
}

constexpr G4int kBinsPerDecade = 50;

}  // namespace

void G4VRangeToEnergyConverter::SetEnergyRange(const G4double lowedge, const G4double highedge) {
  // A non-positive low edge or a high edge not above it is ignored, keeping the old limits.
  if (lowedge <= 0. || highedge <= lowedge) return;
  Limits().low = lowedge;
  Limits().high = highedge;
}

G4double G4VRangeToEnergyConverter::GetLowEdgeEnergy() {
  return Limits().low;
}

G4double G4VRangeToEnergyConverter::GetHighEdgeEnergy() {
  return Limits().high;
}

G4double G4VRangeToEnergyConverter::GetMaxEnergyCut() {
  return Limits().maxCut;
}

void G4VRangeToEnergyConverter::SetMaxEnergyCut(const G4double value) {
  // The cut must exceed the low edge, so the grid's top always stays above its bottom and has at
  // least one bin.
  if (value > Limits().low) Limits().maxCut = value;
}

const std::vector<G4double>& G4VRangeToEnergyConverter::EnergyGrid() {
  static std::vector<G4double> grid;
  static G4double builtLow = 0., builtHigh = 0.;
  const G4double low = Limits().low;
  // With the defaults the grid runs from 990 eV to 10 GeV, about 7.004 decades, so ceil(50 *
  // 7.004) = 351 bins and 352 points.
  const G4double high = std::min(Limits().maxCut, Limits().high);
  // The grid is rebuilt when it is empty or either bound differs from the bounds it was built
  // with.
  if (grid.empty() || builtLow != low || builtHigh != high) {
    const auto bins = static_cast<G4int>(std::ceil(kBinsPerDecade * std::log10(high / low)));
    grid.resize(static_cast<std::size_t>(bins) + 1);
    for (G4int i = 0; i <= bins; ++i) {
      grid[static_cast<std::size_t>(i)] =
          low * std::pow(high / low, static_cast<G4double>(i) / bins);
    }
    builtLow = low;
    builtHigh = high;
  }
  return grid;
}

G4double G4VRangeToEnergyConverter::MaterialValue(const G4Material* material, G4double kinEnergy) {
  const G4double* atomDensities = material->GetVecNbOfAtomsPerVolume();
  G4double sum = 0.;
  for (std::size_t i = 0; i < material->GetNumberOfElements(); ++i) {
    const G4int Z = material->GetElement(static_cast<G4int>(i))->GetZasInt();
    sum += atomDensities[i] * ComputeValue(Z, kinEnergy);
  }
  return sum;
}

G4double G4VRangeToEnergyConverter::Convert(const G4double rangeCut, const G4Material* material) {
  const std::vector<G4double>& grid = EnergyGrid();
  // Below the first grid point the stopping power is taken to fall as 1/sqrt(T), whose range
  // is (2/3) T / S(T).
  G4double previousLoss = MaterialValue(material, grid.front());
  G4double range = 2. / 3. * grid.front() / previousLoss;
  // A cut at or below the range of the first point returns the lowest grid energy.
  if (rangeCut <= range) return grid.front();
  for (std::size_t i = 1; i < grid.size(); ++i) {
    const G4double loss = MaterialValue(material, grid[i]);
    // Trapezoid in log T: dR = T / S(T) d(ln T).
    const G4double step =
        0.5 * (grid[i - 1] / previousLoss + grid[i] / loss) * std::log(grid[i] / grid[i - 1]);
    // Interpolates geometrically within the bin where the accumulated range first reaches the cut;
    // a fraction of 0.5 gives the geometric mean of the bin edges.
    if (range + step >= rangeCut) {
      const G4double fraction = (rangeCut - range) / step;
      return grid[i - 1] * std::pow(grid[i] / grid[i - 1], fraction);
    }
    range += step;
    previousLoss = loss;
  }
  // A cut beyond the range of the whole grid returns its top energy.
  return grid.back();
}
