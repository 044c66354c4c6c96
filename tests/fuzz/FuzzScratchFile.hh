// Helpers of the fuzz targets that read files: Require, which ends the program (a finding of
// the fuzzer) when a property fails, and FuzzScratchFile, a file of the harness's own in a fresh
// directory under /tmp removed at the end of the program, rewritten with each input.

#ifndef FuzzScratchFile_hh
#define FuzzScratchFile_hh

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

inline void Require(bool condition) {
  if (!condition) std::abort();
}

class FuzzScratchFile {
 public:
  // The file is named `name`, in a fresh directory whose name starts with "/tmp/<name>.".
  explicit FuzzScratchFile(const std::string& name) : fName(name) {
    std::string directory = "/tmp/" + name + ".XXXXXX";
    Require(mkdtemp(directory.data()) != nullptr);
    fDirectory = directory;
  }
  ~FuzzScratchFile() {
    std::error_code ignored;
    std::filesystem::remove_all(fDirectory, ignored);
  }
  FuzzScratchFile(const FuzzScratchFile&) = delete;
  FuzzScratchFile& operator=(const FuzzScratchFile&) = delete;

  // Replaces the file's content by the input and returns its path.
  std::string Write(const std::uint8_t* data, std::size_t size) const {
    const std::string path = (fDirectory / fName).string();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
  }

 private:
  std::string fName;
  std::filesystem::path fDirectory;
};

#endif
