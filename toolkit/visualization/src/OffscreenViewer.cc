/*
 * Renders the scene into an image of its own size, encodes it as PNG and writes it to a numbered
 * file. The number advances only after a successful write, so a failed write leaves the next
 * picture with the same name.
 */
#include "detail/OffscreenViewer.hh"

#include "detail/Picture.hh"
#include "detail/PngEncoder.hh"
#include "detail/SafeFileWrite.hh"

namespace detail {

OffscreenViewer::OffscreenViewer(const G4String& name, G4int width, G4int height)
    : Viewer(name), fWidth(width), fHeight(height) {}

void OffscreenViewer::SetSize(G4int width, G4int height) {
  fWidth = width;
  fHeight = height;
}

G4String OffscreenViewer::SetFileName(const G4String& name) {
  // There is an extension only when the last dot follows the last slash. "out/pic.PNG" gives stem
  // out/pic and format png. "run.v2/pic" has no extension, so it is taken as png.
  const std::size_t dot = name.rfind('.');
  const std::size_t slash = name.rfind('/');
  const G4bool hasExtension =
      dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const G4String stem = hasExtension ? G4String(name.substr(0, dot)) : name;
  const G4String format =
      hasExtension ? G4StrUtil::to_lower_copy(name.substr(dot + 1)) : G4String("png");
  if (format != "png") {
    return "format \"" + format + "\" is not available; this driver writes PNG files only";
  }
  // Rejects names such as ".png" or "out/", which leave no file name before the index.
  if (stem.empty() || stem.back() == '/') return "the file name \"" + name + "\" has no name part";
  fStem = stem;
  return G4String();
}

G4String OffscreenViewer::NextFileName() const {
  const G4String index = std::to_string(fIndex);
  // Stem "run" at index 3 gives run_3.png; with no stem set, the default prefix is used.
  return fStem.empty() ? "g4tsg_offscreen_png_" + index + ".png" : fStem + "_" + index + ".png";
}

G4String OffscreenViewer::ShowView(const SceneVolumes& volumes, G4VPhysicalVolume& world,
                                   G4String& file) {
  file = NextFileName();
  const Image image = DrawPicture(volumes, world, View(), GetTransients(), fWidth, fHeight);
  std::string bytes;
  G4String error;
  // The encoder's failure reason is prefixed so that callers see which stage failed.
  if (!EncodePng(image, bytes, error)) return "the PNG encoder failed: " + error;
  error = SafeFileWrite(file, bytes, true);
  // The index is kept on failure, so a retry reuses the same name.
  if (error.empty()) ++fIndex;
  return error;
}

}  // namespace detail
