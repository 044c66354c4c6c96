// ClsScan: the scan of clscan98 and clscan9598. For the signal scale w = 0, 0.01, ..., 5 (501
// points, w accumulated in double precision) it evaluates the CLs engine on the channel set with
// signal = w x signal shape and prints ten labelled lines per point: w, Q_obs, CL(s), CL(s+b),
// CL(b) twice (directly and by reweighting the s+b distribution) and their expected values.
// Grid points are independent: they are computed by several threads when the channel set gives
// the engine nothing to report, and printed in grid order, so the table does not depend on the
// number of threads.
#ifndef CLSSCAN_HH
#define CLSSCAN_HH

#include <ostream>

#include "ScanInput.hh"

class ClsScan {
 public:
  static constexpr int kPoints = 501;
  static constexpr double kStep = 0.01;

  // Prints the table of the whole scan, computed by `workers` threads (default: one per
  // processor).
  static void Run(const ScanInput& input, std::ostream& out, int workers = DefaultWorkers());
  static int DefaultWorkers();
  // Prints the ten lines of the grid point with signal scale w.
  static void RunPoint(const ScanInput& input, double w, std::ostream& out);

  // The command line of the scan programs: `program [FILE]`, FILE defaulting to bgtotal.dat.
  static int Main(int argc, char** argv, ChannelSet set);
};

#endif
