// LockFile: an exclusive advisory lock (flock) on a named file, held for the object's life, with
// which jobs sharing a working directory take turns. The system drops the lock when its holder
// dies, so a crashed job blocks nobody, and a waiting job sleeps in the kernel instead of
// polling. The file exists only while it is held: the holder removes it before letting go, and
// a waiter that finds the name gone or taken by a newer file locks that one instead.

#ifndef LockFile_hh
#define LockFile_hh

#include "G4String.hh"

class LockFile {
 public:
  // Blocks until the lock is held. A file that cannot be created leaves the object without the
  // lock and gives a warning naming the path.
  explicit LockFile(const G4String& path);
  ~LockFile();

  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;

  G4bool IsHeld() const { return fDescriptor >= 0; }

 private:
  G4String fPath;
  int fDescriptor = -1;
};

#endif
