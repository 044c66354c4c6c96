#include "detail/SafeFileWrite.hh"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace detail {

namespace {

G4String Reason(const char* what, int error) {
  return G4String(what) + " (" + std::strerror(error) + ")";
}

// What lstat says about the path: empty when it may be written, else why not. Symbolic links
// are not followed: a link is refused as a link, whatever it points to.
G4String CheckTarget(const G4String& path, G4bool overwrite) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) {
    return errno == ENOENT ? G4String() : Reason("its path cannot be examined", errno);
  }
  if (S_ISLNK(info.st_mode)) return "it is a symbolic link; links are not followed";
  if (S_ISDIR(info.st_mode)) return "it is a directory";
  if (!S_ISREG(info.st_mode)) return "it is a device, FIFO or socket, not a regular file";
  if (!overwrite) return "the file already exists (overwriting is off)";
  return G4String();
}

G4bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Moves the finished temporary file to the target. Without overwriting, a hard link is the
// atomic "create only if absent"; file systems without hard links fall back to a checked rename.
G4String MoveIntoPlace(const G4String& temporary, const G4String& path, G4bool overwrite) {
  if (!overwrite) {
    if (link(temporary.c_str(), path.c_str()) == 0) {
      unlink(temporary.c_str());
      return G4String();
    }
    if (errno == EEXIST) return "the file already exists (overwriting is off)";
    const G4String refusal = CheckTarget(path, overwrite);
    if (!refusal.empty()) return refusal;
  }
  if (rename(temporary.c_str(), path.c_str()) != 0) {
    return Reason("the finished file cannot be moved into place", errno);
  }
  return G4String();
}

}  // namespace

G4String SafeFileWrite(const G4String& path, const std::string& text, G4bool overwrite) {
  if (path.empty()) return "the file name is empty";
  if (path.back() == '/') return "the name ends in '/', it names a directory";
  G4String refusal = CheckTarget(path, overwrite);
  if (!refusal.empty()) return refusal;

  std::string pattern = path + ".part.XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = mkstemp(name.data());
  if (fd < 0) return Reason("no temporary file can be created next to it", errno);
  const G4String temporary = name.data();
  // mkstemp creates the file private to its owner; give it the permissions of any new file.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);

  const G4bool written = WriteAll(fd, text) && fsync(fd) == 0;
  const int writeError = errno;
  if (close(fd) != 0 || !written) {
    unlink(temporary.c_str());
    return Reason("writing failed", written ? errno : writeError);
  }
  refusal = MoveIntoPlace(temporary, path, overwrite);
  if (!refusal.empty()) unlink(temporary.c_str());
  return refusal;
}

}  // namespace detail
