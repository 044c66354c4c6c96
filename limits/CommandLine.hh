// CommandLine: the command line shared by the limit programs: `[--precise [--tolerance T]]
// [--set 98|9598] [FILE]`, FILE defaulting to bgtotal.dat in the working directory. --set is
// taken only by the programs that choose their channel set; a tolerance is an absolute bound on
// the precise levels, a finite number between 0 and 1 (default 1e-6).
#ifndef COMMANDLINE_HH
#define COMMANDLINE_HH

#include <string>

#include "ScanInput.hh"

struct CommandLine {
  static constexpr double kDefaultTolerance = 1e-6;

  bool help = false;
  bool precise = false;
  double tolerance = kDefaultTolerance;
  ChannelSet set = ChannelSet::k9598;
  std::string path = "bgtotal.dat";

  // Reads the arguments; returns the fault found (empty when there is none), naming the option
  // and the value.
  std::string Parse(int argc, char** argv, bool takesSet);
};

#endif
