// EmTestOptions: the command line of emtest, read and checked once. Values with a dimension
// take a Geant4 unit ("0.3 mm", "0.3*mm", "70 MeV"); a wrong option, a missing or malformed
// value, an unknown unit or one of the wrong kind, or a non-positive size is refused with a
// message naming the option and the value (OptionError).
#ifndef EmTestOptions_hh
#define EmTestOptions_hh

#include <stdexcept>
#include <string>
#include <vector>

struct OptionError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct EmTestOptions {
  enum class Mode { tables, slab };

  Mode mode = Mode::tables;
  std::string material;
  std::string particle;
  double cut = -1.;  // range cut (mm); negative: the physics list's default
  // tables
  std::vector<double> energies;  // MeV; empty: the default log grid
  // slab
  double thickness = 0.;  // mm
  double radius = 0.;     // mm; 0: a box
  double energy = -1.;    // kinetic energy (MeV), or
  double momentum = -1.;  // momentum (MeV/c)
  long events = 0;
  bool decay = true;
  long seed = -1;
  std::string rootFile;

  // Reads argv[1..argc-1]; throws OptionError.
  static EmTestOptions Parse(int argc, char** argv);
  static std::string Usage();
};

#endif
