/*
 * Reads the arguments into the fields in one pass and returns at the first fault. Options may come
 * in any order; rules between options are checked once the loop ends.
 */
#include "CommandLine.hh"

#include <cerrno>
#include <cmath>
#include <cstdlib>

std::string CommandLine::Parse(int argc, char** argv, bool takesSet) {
  bool havePath = false;
  bool haveTolerance = false;
  for (int a = 1; a < argc; ++a) {
    const std::string argument = argv[a];
    const bool takesValue = argument == "--tolerance" || (takesSet && argument == "--set");
    // Checked before any branch reads argv[++a], so a value-taking option given last never reads
    // past argc.
    if (takesValue && a + 1 == argc) return "option " + argument + " needs a value";
    if (argument == "-h" || argument == "--help") {
      help = true;
    } else if (argument == "--precise") {
      precise = true;
    } else if (argument == "--tolerance") {
      const std::string value = argv[++a];
      char* end = nullptr;
      errno = 0;
      tolerance = std::strtod(value.c_str(), &end);
      // The whole value must be consumed ("1e-3x" stops at 'x'), and the range test is negated so
      // that NaN fails too.
      if (value.empty() || end != value.c_str() + value.size() || errno == ERANGE ||
          !(tolerance > 0.0 && tolerance < 1.0)) {
        return "--tolerance '" + value + "': not a number between 0 and 1";
      }
      haveTolerance = true;
    } else if (takesValue) {
      const std::string value = argv[++a];
      if (value == "98") {
        set = ChannelSet::k98;
      } else if (value == "9598") {
        set = ChannelSet::k9598;
      } else {
        return "--set '" + value + "': unknown channel set (98 or 9598)";
      }
    } else if (argument.empty() || argument[0] == '-' || havePath) {
      return "unexpected argument '" + argument + "'";
    } else {
      path = argument;
      havePath = true;
    }
  }
  // Checked after the loop so that "--tolerance T --precise" is accepted.
  if (haveTolerance && !precise) return "--tolerance applies to --precise only";
  return "";
}
