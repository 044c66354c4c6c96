// Puts a complete text at a path without ever harming what is there: anything at the path that
// is not a regular file (a device node, a FIFO, a symbolic link, a directory) is left alone and
// the write refused; the text goes to a temporary file created exclusively next to the target
// and moves into place only when it was written completely, so readers never see half a file.
// An existing regular file is replaced only when overwriting is asked for.

#ifndef detail_SafeFileWrite_hh
#define detail_SafeFileWrite_hh

#include <string>

#include "globals.hh"

namespace detail {

// Returns an empty string on success, else why nothing was written (the path is unchanged).
G4String SafeFileWrite(const G4String& path, const std::string& text, G4bool overwrite);

}  // namespace detail

#endif
