// Bounds on what one command may grow to, shared by the macro reader and the UI manager. A
// macro line, a command after alias substitution and a loop are refused beyond them, so that no
// input (a file without line breaks such as /dev/zero, aliases that double at each level, a
// loop step of 1e-300) can exhaust the memory or keep the program busy for ever.

#ifndef detail_CommandLimits_hh
#define detail_CommandLimits_hh

#include <cstddef>

namespace detail {

// Characters of one command: a macro line with its continuations, or a command after its
// aliases are replaced. Real commands are a few hundred characters at most.
constexpr std::size_t kMaxCommandLength = 65536;

// Passes of /control/loop: the count must fit in an int.
constexpr double kMaxLoopPasses = 2147483647.;

}  // namespace detail

#endif
