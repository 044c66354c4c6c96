/*
 * Turns the emtest command line into an EmTestOptions value. The first argument picks the mode,
 * and each later option takes the following argument as its value. Lengths and energies are read
 * as a number followed by a Geant4 unit and converted to internal units. An option that belongs to
 * the other mode is refused as unknown, and once the loop ends the options the mode requires are
 * checked. Every problem is reported by throwing OptionError with a message that names the option.
 */
#include "EmTestOptions.hh"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "G4SystemOfUnits.hh"
#include "G4UnitsTable.hh"

namespace {

// Reads the leading number with strtod and reports in *used how many characters it took, so
// callers can check what follows it. Empty text, a value strtod flags as out of range, and inf or
// nan are refused. For example "0.3 mm" gives 0.3 with used = 3.
double ParseNumber(const std::string& option, const std::string& text, std::size_t* used) {
  const char* begin = text.c_str();
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(begin, &end);
  if (end == begin || errno != 0 || !std::isfinite(value)) {
    throw OptionError(option + ": '" + text + "' is not a number");
  }
  *used = static_cast<std::size_t>(end - begin);
  return value;
}

// "0.3 mm", "0.3*mm" or "0.3mm" in the unit category; the result in Geant4 units.
double ParseQuantity(const std::string& option, const std::string& text,
                     const std::string& category) {
  std::size_t used = 0;
  const double number = ParseNumber(option, text, &used);
  // The unit is what follows the number, with leading blanks and '*' and trailing blanks stripped,
  // so "0.3*mm", "0.3 mm" and "0.3mm" all leave "mm".
  std::string unit = text.substr(used);
  const std::size_t first = unit.find_first_not_of(" \t*");
  unit = first == std::string::npos ? std::string() : unit.substr(first);
  const std::size_t last = unit.find_last_not_of(" \t");
  if (last != std::string::npos) unit.erase(last + 1);
  if (unit.empty()) {
    throw OptionError(option + ": '" + text + "' needs a unit of " + category + " (for example '" +
                      (category == "Length" ? "0.3 mm" : "70 MeV") + "')");
  }
  // The unit must be known to the Geant4 units table and belong to the requested category, so "70
  // MeV" given to --cut fails here instead of being taken as a length.
  if (!G4UnitDefinition::IsUnitDefined(unit) || G4UnitDefinition::GetCategory(unit) != category) {
    throw OptionError(option + ": '" + unit + "' in '" + text + "' is not a unit of " + category);
  }
  // For example "0.3 mm" returns 0.3 times the internal value of mm.
  return number * G4UnitDefinition::GetValueOf(unit);
}

// Zero is refused along with negative values.
double Positive(const std::string& option, const std::string& text, double value) {
  if (value <= 0.) throw OptionError(option + ": '" + text + "' must be positive");
  return value;
}

}  // namespace

std::string EmTestOptions::Usage() {
  return "usage: emtest tables --material M --particle P [--cut L] [--energies E1,E2,...]\n"
         "       emtest slab --material M --thickness L [--radius R] --particle P\n"
         "                   (--energy E | --momentum P) --events N [--cut L] [--no-decay]\n"
         "                   [--seed S] [--root FILE]\n"
         "Values take a unit: '0.3 mm', '70 MeV'. Materials by NIST name (G4_Si, ...).\n";
}

EmTestOptions EmTestOptions::Parse(int argc, char** argv) {
  if (argc < 2) throw OptionError("no mode given (tables or slab)");
  EmTestOptions options;
  const std::string mode = argv[1];
  if (mode == "tables") {
    options.mode = Mode::tables;
  } else if (mode == "slab") {
    options.mode = Mode::slab;
  } else {
    throw OptionError("unknown mode '" + mode + "' (tables or slab)");
  }
  const bool slab = options.mode == Mode::slab;
  for (int i = 2; i < argc; ++i) {
    const std::string option = argv[i];
    // --no-decay takes no value and is accepted only in slab mode. In tables mode it falls through
    // to the value check and the option chain, which refuse it.
    if (option == "--no-decay" && slab) {
      options.decay = false;
      continue;
    }
    // Every other option needs a following argument, so a trailing option without a value is
    // refused here.
    if (i + 1 >= argc) throw OptionError(option + ": unknown option or missing value");
    // The pre-increment consumes the value, so the loop does not treat it as an option.
    const std::string value = argv[++i];
    if (option == "--material") {
      options.material = value;
    } else if (option == "--particle") {
      options.particle = value;
    } else if (option == "--cut") {
      options.cut = Positive(option, value, ParseQuantity(option, value, "Length"));
    } else if (option == "--energies" && !slab) {
      // Each comma-separated item is parsed and checked on its own, so "1 MeV,10 MeV" adds two
      // energies, and a repeated --energies appends to the list.
      std::stringstream list(value);
      std::string item;
      while (std::getline(list, item, ',')) {
        options.energies.push_back(Positive(option, item, ParseQuantity(option, item, "Energy")));
      }
      // An empty value such as "" yields no items and is refused.
      if (options.energies.empty()) throw OptionError(option + ": no energy given");
    } else if (option == "--thickness" && slab) {
      options.thickness = Positive(option, value, ParseQuantity(option, value, "Length"));
    } else if (option == "--radius" && slab) {
      options.radius = Positive(option, value, ParseQuantity(option, value, "Length"));
    } else if (option == "--energy" && slab) {
      options.energy = Positive(option, value, ParseQuantity(option, value, "Energy"));
    } else if (option == "--momentum" && slab) {
      options.momentum = Positive(option, value, ParseQuantity(option, value, "Energy"));
    } else if (option == "--events" && slab) {
      std::size_t used = 0;
      // used must cover the whole text, so "10k" or "10 " is refused. The round trip through long
      // refuses fractions such as 2.5.
      const double events = ParseNumber(option, value, &used);
      if (used != value.size() || events != static_cast<double>(static_cast<long>(events)) ||
          events < 1.) {
        throw OptionError(option + ": '" + value + "' must be a positive whole number");
      }
      options.events = static_cast<long>(events);
    } else if (option == "--seed" && slab) {
      std::size_t used = 0;
      const double seed = ParseNumber(option, value, &used);
      if (used != value.size() || seed < 0. ||
          seed != static_cast<double>(static_cast<long>(seed))) {
        throw OptionError(option + ": '" + value + "' must be a whole number >= 0");
      }
      options.seed = static_cast<long>(seed);
    } else if (option == "--root" && slab) {
      options.rootFile = value;
    } else {
      throw OptionError(option + ": unknown option for emtest " + mode);
    }
  }
  // The required options are checked only after every argument is read, so options may come in any
  // order.
  if (options.material.empty()) throw OptionError("--material is missing");
  if (options.particle.empty()) throw OptionError("--particle is missing");
  if (slab) {
    if (options.thickness <= 0.) throw OptionError("--thickness is missing");
    // Both being positive or both being non-positive fails. The loop stores only positive values,
    // so this fails when neither option or both options were given.
    if ((options.energy > 0.) == (options.momentum > 0.)) {
      throw OptionError("give exactly one of --energy and --momentum");
    }
    // The loop stores only counts of at least 1, so this fails when events still holds a
    // non-positive value.
    if (options.events <= 0) throw OptionError("--events is missing");
  }
  return options;
}
