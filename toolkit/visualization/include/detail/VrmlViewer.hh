// The VRML2FILE viewer: each ShowView writes the scene as a VRML 2.0 file named like Geant4's
// g4_00.wrl, g4_01.wrl, ...: the first name not yet taken, in the directory given by the
// environment variable G4VRMLFILE_DEST_DIR (default: the working directory), among at most
// G4VRMLFILE_MAX_FILE_NUM names (default 100); when all are taken the last is replaced.

#ifndef detail_VrmlViewer_hh
#define detail_VrmlViewer_hh

#include "detail/Viewer.hh"

namespace detail {

class VrmlViewer : public Viewer {
 public:
  explicit VrmlViewer(const G4String& name);

  G4String NextFileName() const;
  G4String ShowView(const SceneVolumes& volumes, G4VPhysicalVolume& world, G4String& file) override;

 private:
  G4String fDirectory;
  G4int fMaxFiles = 100;
};

}  // namespace detail

#endif
