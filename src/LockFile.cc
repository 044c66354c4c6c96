#include "LockFile.hh"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "G4Exception.hh"

namespace {

// Whether the open file is still the one the path names (the holder before us may have removed
// it, and a third job may have created a new one under the same name).
bool StillNamedBy(int descriptor, const G4String& path) {
  struct stat held {};
  struct stat named {};
  return ::fstat(descriptor, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

LockFile::LockFile(const G4String& path) : fPath(path) {
  for (;;) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
      G4ExceptionDescription message;
      message << "The lock file " << path << " cannot be created (" << std::strerror(errno)
              << "); going on without it.";
      G4Exception("LockFile::LockFile()", "LockFile001", JustWarning, message);
      return;
    }
    int locked = 0;
    do {
      locked = ::flock(descriptor, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0 && StillNamedBy(descriptor, path)) {
      fDescriptor = descriptor;
      return;
    }
    ::close(descriptor);
    if (locked != 0) {
      G4ExceptionDescription message;
      message << "The lock file " << path << " cannot be locked (" << std::strerror(errno)
              << "); going on without it.";
      G4Exception("LockFile::LockFile()", "LockFile002", JustWarning, message);
      return;
    }
  }
}

LockFile::~LockFile() {
  if (fDescriptor < 0) {
    return;
  }
  // Removed while still locked, so that no job can lock this file after us.
  ::unlink(fPath.c_str());
  ::close(fDescriptor);
}
