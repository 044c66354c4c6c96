// The TSG_OFFSCREEN viewer: each ShowView draws a picture of the set size (at first the window
// size hint of /vis/open) into a PNG file. File names follow Geant4's offscreen TSG driver:
// g4tsg_offscreen_png_<index>.png, or <name>_<index>.png after /vis/tsg/offscreen/set/file
// <name>.png, where the index counts the viewer's pictures from 0; an existing file of that
// name is replaced.

#ifndef detail_OffscreenViewer_hh
#define detail_OffscreenViewer_hh

#include "detail/Viewer.hh"

namespace detail {

class OffscreenViewer : public Viewer {
 public:
  // Pictures larger than this on a side are refused (a 16384 x 16384 picture takes 768 MB).
  static constexpr G4int kMaxSide = 16384;

  OffscreenViewer(const G4String& name, G4int width, G4int height);

  void SetSize(G4int width, G4int height);
  // The name without its ".png" ending; empty for the default names. Returns an empty string
  // when accepted, else why the name is refused (a format other than PNG, an empty name).
  G4String SetFileName(const G4String& name);
  G4String NextFileName() const;

  G4String ShowView(const SceneVolumes& volumes, G4VPhysicalVolume& world, G4String& file) override;

 private:
  G4int fWidth, fHeight;
  G4String fStem;
  G4int fIndex = 0;
};

}  // namespace detail

#endif
