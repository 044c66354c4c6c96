// ClsScan: the scan of clscan98 and clscan9598. For the signal scale w = 0, 0.01, ..., 5 (501
// points, w accumulated in double precision) it evaluates the CLs engine on the channel set with
// signal = w x signal shape and prints ten labelled lines per point: w, Q_obs, CL(s), CL(s+b),
// CL(b) twice (directly and by reweighting the s+b distribution) and their expected values.
// In the precise mode the levels come from LatticeCls instead of the engine's binned lists, and
// an eleventh line gives their error bound. Grid points are independent: they are computed by
// several threads when the channel set gives the engine nothing to report, and printed in grid
// order, so the table does not depend on the number of threads.
#ifndef CLSSCAN_HH
#define CLSSCAN_HH

#include <ostream>

#include "LatticeCls.hh"
#include "ScanInput.hh"

// How the scan computes its levels: by the engine (the default), or precisely within a tolerance.
struct ScanMode {
  bool precise = false;
  double tolerance = 1e-6;
};

class ClsScan {
 public:
  static constexpr int kPoints = 501;
  static constexpr double kStep = 0.01;

  // Prints the table of the whole scan, computed by `workers` threads (default: one per
  // processor); returns the number of grid points whose precise levels missed the tolerance.
  static int Run(const ScanInput& input, std::ostream& out, int workers = DefaultWorkers(),
                 const ScanMode& mode = ScanMode());
  static int DefaultWorkers();
  // Prints the ten lines of the grid point with signal scale w.
  static void RunPoint(const ScanInput& input, double w, std::ostream& out);
  // Prints the ten lines of the grid point from the precise levels, and the line of their bound;
  // returns the levels.
  static PreciseLevels RunPrecisePoint(const ScanInput& input, double w, LatticeCls& lattice,
                                       std::ostream& out);

  // The command line of the scan programs: `program [--precise [--tolerance T]] [FILE]`.
  static int Main(int argc, char** argv, ChannelSet set);
};

#endif
