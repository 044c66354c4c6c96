/*
 * Summarises the recorded events. The constructor keeps sorted copies of all deposits and of the
 * transmitted primaries' projected angles, and the quantiles, the most probable deposit and a core
 * angular width are taken from these. WriteJson prints the fractions by fate and the moments of
 * deposit, stopping depth, track length and angle as one JSON line. WriteRoot stores a tree with
 * one entry per event and three histograms in a ROOT file.
 */
#include "SlabSummary.hh"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <memory>
#include <ostream>
#include <stdexcept>

#include "G4SystemOfUnits.hh"
#include "TFile.h"
#include "TH1D.h"
#include "TTree.h"

namespace {

// Running count, sum and sum of squares. Rms is the population spread sqrt(<x^2> - <x>^2), clamped
// at zero against rounding, and zero for fewer than two values.
struct Moments {
  double n = 0., sum = 0., sum2 = 0.;
  void Add(double x) {
    n += 1.;
    sum += x;
    sum2 += x * x;
  }
  double Mean() const { return n > 0. ? sum / n : 0.; }
  double Rms() const {
    if (n < 2.) return 0.;
    const double mean = Mean();
    return std::sqrt(std::max(0., sum2 / n - mean * mean));
  }
};

}  // namespace

SlabSummary::SlabSummary(const std::vector<SlabEvent>& events, double cpuSeconds)
    : fEvents(events), fCpuSeconds(cpuSeconds) {
  for (const SlabEvent& event : events) {
    fSortedDeposits.push_back(event.edep);
    if (event.fate == SlabEvent::transmitted) fSortedThetaX.push_back(event.thetaX);
  }
  std::sort(fSortedDeposits.begin(), fSortedDeposits.end());
  std::sort(fSortedThetaX.begin(), fSortedThetaX.end());
}

double SlabSummary::Quantile(double fraction) const {
  if (fSortedDeposits.empty()) return 0.;
  // Interpolates linearly between neighbouring sorted deposits. With 5 deposits and fraction 0.1,
  // the position is 0.4, which gives 60% of the first deposit plus 40% of the second. The index
  // above is clamped, so fraction 1 returns the largest deposit.
  const double position = fraction * static_cast<double>(fSortedDeposits.size() - 1);
  const auto below = static_cast<std::size_t>(position);
  const std::size_t above = std::min(below + 1, fSortedDeposits.size() - 1);
  const double weight = position - static_cast<double>(below);
  return (1. - weight) * fSortedDeposits[below] + weight * fSortedDeposits[above];
}

// Histograms the deposits in 200 bins from 0 to the largest deposit and returns the centre of the
// bin whose five-bin neighbourhood holds the most events. The extra bin gives the largest deposit,
// at index 200, a place.
double SlabSummary::MostProbableDeposit() const {
  constexpr int kBins = 200;
  // Returns 0 when there are no events or when no event deposited anything.
  if (fSortedDeposits.empty() || fSortedDeposits.back() <= 0.) return 0.;
  const double width = fSortedDeposits.back() / kBins;
  std::vector<double> histogram(kBins + 1, 0.);
  for (double deposit : fSortedDeposits) {
    histogram[static_cast<std::size_t>(std::min<double>(kBins, deposit / width))] += 1.;
  }
  // Empty events (no deposit) are not a peak of the deposit spectrum.
  histogram[0] = 0.;
  int peak = 0;
  double highest = -1.;
  for (int b = 0; b <= kBins; ++b) {
    double smooth = 0.;
    for (int k = std::max(0, b - 2); k <= std::min(kBins, b + 2); ++k) {
      smooth += histogram[static_cast<std::size_t>(k)];
    }
    // The strict comparison keeps the lowest bin on a tie.
    if (smooth > highest) {
      highest = smooth;
      peak = b;
    }
  }
  // For example, a largest deposit of 2 MeV gives a width of 0.01 MeV, and peak bin 40 returns
  // 0.405 MeV.
  return (peak + 0.5) * width;
}

double SlabSummary::ThetaXCoreWidth() const {
  // The rms of the central 98% over that of a Gaussian cut at its 1% and 99% quantiles
  // (+-2.3263 sigma), so that a Gaussian gives its sigma back.
  constexpr double kCentralRmsOfUnitGaussian = 0.93459;
  const std::size_t n = fSortedThetaX.size();
  // Drops floor(1%) of the angles at each end: with 250 angles, 2 from each side, and with fewer
  // than 100 angles none. With no transmitted primaries the loop is empty and the result is 0.
  const auto first = static_cast<std::size_t>(std::floor(0.01 * static_cast<double>(n)));
  Moments central;
  for (std::size_t i = first; i < n - first; ++i) central.Add(fSortedThetaX[i]);
  return central.Rms() / kCentralRmsOfUnitGaussian;
}

void SlabSummary::WriteJson(std::ostream& out) const {
  Moments edep, depth, length, theta;
  double transmitted = 0., reflected = 0., stopped = 0.;
  for (const SlabEvent& event : fEvents) {
    edep.Add(event.edep);
    if (event.fate == SlabEvent::transmitted) {
      transmitted += 1.;
      theta.Add(event.thetaX);
    } else if (event.fate == SlabEvent::reflected) {
      reflected += 1.;
    } else if (event.fate == SlabEvent::stopped) {
      stopped += 1.;
      depth.Add(event.stopDepth);
      length.Add(event.trackLength);
    }
  }
  // The divisor is at least 1, so an empty run prints zero fractions.
  const double n = std::max<double>(1., static_cast<double>(fEvents.size()));
  // The caller's format flags and precision are saved and restored after the output, which is
  // printed with 8 significant digits.
  const auto flags = out.flags();
  const auto precision = out.precision(8);
  out << "{\"events\": " << fEvents.size() << ", \"transmitted\": " << transmitted / n
      << ", \"reflected\": " << reflected / n << ", \"stopped\": " << stopped / n
      << ", \"edep_mean_MeV\": " << edep.Mean() / MeV << ", \"edep_rms_MeV\": " << edep.Rms() / MeV
      << ", \"edep_q01_MeV\": " << Quantile(0.01) / MeV
      << ", \"edep_q05_MeV\": " << Quantile(0.05) / MeV
      << ", \"edep_q10_MeV\": " << Quantile(0.10) / MeV
      << ", \"edep_q50_MeV\": " << Quantile(0.50) / MeV
      << ", \"edep_q90_MeV\": " << Quantile(0.90) / MeV
      << ", \"edep_mpv_MeV\": " << MostProbableDeposit() / MeV
      << ", \"stop_depth_mean_mm\": " << depth.Mean() / mm
      << ", \"stop_depth_rms_mm\": " << depth.Rms() / mm
      << ", \"track_length_mean_mm\": " << length.Mean() / mm
      << ", \"theta_x_rms_rad\": " << theta.Rms() << ", \"theta_x_core_rad\": " << ThetaXCoreWidth()
      << ", \"cpu_s\": " << fCpuSeconds
      << ", \"events_per_s\": " << (fCpuSeconds > 0. ? fEvents.size() / fCpuSeconds : 0.) << "}"
      << std::endl;
  out.precision(precision);
  out.flags(flags);
}

void SlabSummary::WriteRoot(const std::string& fileName) const {
  // Written under a temporary name and renamed when complete, so no half-written file remains.
  const std::string temporary = fileName + ".part";
  {
    std::unique_ptr<TFile> file(TFile::Open(temporary.c_str(), "RECREATE"));
    if (!file || file->IsZombie()) {
      throw std::runtime_error("cannot create the ROOT file " + fileName);
    }
    TTree tree("events", "emtest slab: one entry per event");
    double edepMeV = 0., depthMm = 0., lengthMm = 0., thetaX = 0.;
    int fate = 0;
    // The branches point at these locals, which are refreshed before each Fill.
    tree.Branch("edep_MeV", &edepMeV);
    tree.Branch("fate", &fate);
    tree.Branch("stop_depth_mm", &depthMm);
    tree.Branch("track_length_mm", &lengthMm);
    tree.Branch("theta_x_rad", &thetaX);
    // The upper edge lies 5% above the largest deposit, so the largest deposit falls in the last
    // bin and not in the overflow.
    const double maxDeposit = fSortedDeposits.empty() ? 1. : 1.05 * fSortedDeposits.back() / MeV;
    TH1D edepHist("edep", "Energy deposit;E_{dep} (MeV);events", 200, 0., maxDeposit);
    double maxDepth = 0., maxTheta = 0.;
    for (const SlabEvent& event : fEvents) {
      if (event.fate == SlabEvent::stopped) maxDepth = std::max(maxDepth, event.stopDepth / mm);
      if (event.fate == SlabEvent::transmitted) {
        maxTheta = std::max(maxTheta, std::abs(event.thetaX));
      }
    }
    TH1D depthHist("stop_depth", "Stopping depth;depth (mm);stopped primaries", 200, 0.,
                   maxDepth > 0. ? 1.05 * maxDepth : 1.);
    // The angle range is symmetric about zero and extends 5% beyond the largest transmitted
    // |thetaX|. It is 1 rad when no primary was transmitted.
    const double thetaRange = maxTheta > 0. ? 1.05 * maxTheta : 1.;
    TH1D thetaHist("theta_x", "Projected angle;#theta_{x} (rad);transmitted primaries", 200,
                   -thetaRange, thetaRange);
    for (const SlabEvent& event : fEvents) {
      edepMeV = event.edep / MeV;
      // The fate is stored as the integer value of the SlabEvent enumerator.
      fate = static_cast<int>(event.fate);
      depthMm = event.stopDepth / mm;
      lengthMm = event.trackLength / mm;
      thetaX = event.thetaX;
      tree.Fill();
      edepHist.Fill(edepMeV);
      if (event.fate == SlabEvent::stopped) depthHist.Fill(depthMm);
      if (event.fate == SlabEvent::transmitted) thetaHist.Fill(thetaX);
    }
    // The file is made the current directory before the objects are written into it.
    file->cd();
    tree.Write();
    edepHist.Write();
    depthHist.Write();
    thetaHist.Write();
    // A negative result or the write-error bit means the data did not reach the file.
    if (file->Write() < 0 || file->TestBit(TFile::kWriteError)) {
      throw std::runtime_error("cannot write the ROOT file " + fileName);
    }
    file->Close();
  }
  // If the rename fails, the temporary file is deleted before the error is reported.
  if (std::rename(temporary.c_str(), fileName.c_str()) != 0) {
    std::remove(temporary.c_str());
    throw std::runtime_error("cannot rename " + temporary + " to " + fileName);
  }
}
