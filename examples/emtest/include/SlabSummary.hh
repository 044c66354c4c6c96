// SlabSummary: the figures of a slab run: fractions of transmitted, reflected and stopped
// primaries; mean, rms, quantiles (1, 5, 10, 50, 90%) and most probable value of the deposit
// (the peak of a 200-bin histogram from 0 to the largest deposit, smoothed over five bins);
// mean and rms of the stopping depth and the mean track length of stopped primaries; the rms
// of theta_x of transmitted ones and the width of its Gaussian core (from the central 98%, as
// Lynch and Dahl fitted the Highland formula, NIM B58 (1991) 6); the CPU time. Written as one JSON
// object, and per event with histograms to a ROOT file.
#ifndef SlabSummary_hh
#define SlabSummary_hh

#include <iosfwd>
#include <string>
#include <vector>

#include "SlabRecorder.hh"

class SlabSummary {
 public:
  SlabSummary(const std::vector<SlabEvent>& events, double cpuSeconds);

  void WriteJson(std::ostream& out) const;
  // Throws std::runtime_error when the file cannot be written.
  void WriteRoot(const std::string& fileName) const;

 private:
  double Quantile(double fraction) const;
  double MostProbableDeposit() const;
  double ThetaXCoreWidth() const;

  const std::vector<SlabEvent>& fEvents;
  std::vector<double> fSortedDeposits;
  std::vector<double> fSortedThetaX;  // of transmitted primaries
  double fCpuSeconds;
};

#endif
