#include "DenseInput.hh"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <vector>

namespace {

// Background components: raw expected count per channel at the low-energy end (summed over the
// time bins) and the decades over which it falls across the energy range.
struct Component {
  double atLowEnd;
  double decades;
};
constexpr Component kComponents[] = {{7.0e2, 30.0}, {5.0e1, 12.0}, {2.0e1, 8.0}, {5.0e0, 6.0},
                                     {3.0e-1, 2.0}, {1.0e-1, 1.5}, {1.5e-1, 0.0}};
constexpr double kSignalTotal = 10.0;  // events at scale 1 in the peak
constexpr double kPeakEnergy = 0.825;  // peak position, fraction of the energy range
constexpr double kPeakEnergyWidth = 0.05;
constexpr double kPeakTimeBin = 11.5;
constexpr double kPeakTimeWidth = 1.0;
constexpr double kFloorLog10Min = -6.0;  // signal floor per channel: 1e-6 to 1e-4
constexpr double kFloorLog10Max = -4.0;
constexpr double kSpread = 0.15;  // relative spread of the simulated background

// Uniform in [0, 1) from the top 53 bits of the generator.
double Uniform(std::mt19937_64& rng) {
  return static_cast<double>(rng() >> 11) * 0x1.0p-53;
}

double TimeShare(int t) {
  double total = 0.0;
  for (int k = 0; k < DenseInput::kTimeBins; ++k) total += std::exp(-k * 4.0 / 2197.0) + 0.2;
  return (std::exp(-t * 4.0 / 2197.0) + 0.2) / total;
}

}  // namespace

bool DenseInput::Write(const std::string& path, int channels, std::uint64_t seed) {
  if (channels < 2 * kTimeBins || channels % kTimeBins != 0) return false;
  const int energyBins = channels / kTimeBins;
  std::mt19937_64 rng(seed);

  std::vector<double> peak(channels);
  double peakTotal = 0.0;
  for (int c = 0; c < channels; ++c) {
    const double de =
        (c / kTimeBins - kPeakEnergy * (energyBins - 1)) / (kPeakEnergyWidth * energyBins);
    const double dt = (c % kTimeBins - kPeakTimeBin) / kPeakTimeWidth;
    peak[c] = std::exp(-0.5 * (de * de + dt * dt));
    peakTotal += peak[c];
  }

  std::ofstream out(path);
  out << channels << '\n';
  char line[160];
  for (int c = 0; c < channels; ++c) {
    const int e = c / kTimeBins, t = c % kTimeBins;
    const double x = static_cast<double>(e) / (energyBins - 1);
    double background = 0.0;
    for (const Component& component : kComponents) {
      // A lognormal spread around the smooth model, from two uniforms (Box-Muller).
      const double u1 = 1.0 - Uniform(rng), u2 = Uniform(rng);
      const double normal = std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * M_PI * u2);
      background += kTimeBins * component.atLowEnd * std::pow(10.0, -component.decades * x) *
                    TimeShare(t) * std::exp(kSpread * normal);
    }
    const double floor =
        std::pow(10.0, kFloorLog10Min + (kFloorLog10Max - kFloorLog10Min) * Uniform(rng));
    const double signal = kSignalTotal * peak[c] / peakTotal + floor;
    std::snprintf(line, sizeof line, "%5d %7.2f %.8E %.8E %6.1f 0 0 0 0 0 0 0\n", c + 1,
                  52.0 + 0.5 * e, background, signal, 5.0 + 4.0 * t);
    out << line;
  }
  out.close();
  return static_cast<bool>(out);
}
