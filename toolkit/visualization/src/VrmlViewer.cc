/*
 * Writes the scene as a VRML file whose directory and file limit come from the environment;
 * ShowView takes the first unused numbered name and returns it through its file argument.
 */
#include "detail/VrmlViewer.hh"

#include <sys/stat.h>

#include <cstdlib>

#include "detail/SafeFileWrite.hh"
#include "detail/VrmlScene.hh"

namespace detail {

VrmlViewer::VrmlViewer(const G4String& name) : Viewer(name) {
  if (const char* directory = std::getenv("G4VRMLFILE_DEST_DIR")) {
    fDirectory = directory;
    // The trailing slash lets the name prefix be appended directly.
    if (!fDirectory.empty() && fDirectory.back() != '/') fDirectory += '/';
  }
  if (const char* maximum = std::getenv("G4VRMLFILE_MAX_FILE_NUM")) {
    char* end = nullptr;
    const long value = std::strtol(maximum, &end, 10);
    // Two digits in the names: 1 to 100 files.
    if (end != maximum && *end == '\0' && value >= 1 && value <= 100) {
      fMaxFiles = static_cast<G4int>(value);
    }
  }
}

G4String VrmlViewer::NextFileName() const {
  G4String name;
  for (G4int i = 0; i < fMaxFiles; ++i) {
    name = fDirectory + "g4_" + (i < 10 ? "0" : "") + std::to_string(i) + ".wrl";
    struct stat info {};
    // The first name lstat cannot find ends the search; if all exist, the last one (g4_99 for a
    // limit of 100) is reused.
    if (lstat(name.c_str(), &info) != 0) break;
  }
  return name;
}

G4String VrmlViewer::ShowView(const SceneVolumes& volumes, G4VPhysicalVolume&, G4String& file) {
  file = NextFileName();
  return SafeFileWrite(file, VrmlScene(Name(), volumes, View(), GetTransients()), true);
}

}  // namespace detail
