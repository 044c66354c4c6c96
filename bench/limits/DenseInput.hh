// DenseInput: writes a limit-calculator input (bgtotal.dat format) in which every channel carries
// a small expected signal, as a smooth signal template does: a Gaussian peak in energy and time
// (10 events at scale 1) on a floor drawn log-uniformly between 1e-6 and 1e-4 per channel. The
// background falls over decades in energy as in data/make_bgtotal.py, so that the first channels
// have normalised means above 30 and most have means far below 1. Channels form an energy x time
// grid of 25 time bins; the file is a function of the channel count and the seed alone (the
// random numbers are transformed here, not by the standard distributions, which differ between
// standard libraries).
#ifndef DENSEINPUT_HH
#define DENSEINPUT_HH

#include <cstdint>
#include <string>

class DenseInput {
 public:
  static constexpr int kTimeBins = 25;

  // Writes `channels` records (a multiple of kTimeBins, at least 2 x kTimeBins) to `path`;
  // returns false when the file cannot be written.
  static bool Write(const std::string& path, int channels, std::uint64_t seed);
};

#endif
