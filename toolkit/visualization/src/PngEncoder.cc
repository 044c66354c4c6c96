/*
 * Encodes an RGB image as PNG bytes in memory with libpng's simplified API, calling the writer
 * twice: once to learn the size, then into a buffer of that size. On failure, libpng's message
 * goes to error and false is returned.
 */
#include "detail/PngEncoder.hh"

#include <png.h>

namespace detail {

G4bool EncodePng(const Image& image, std::string& bytes, G4String& error) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.Width());
  png.height = static_cast<png_uint_32>(image.Height());
  png.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  // The first call only measures.
  if (png_image_write_to_memory(&png, nullptr, &size, 0, image.Pixels().data(), 0, nullptr) == 0) {
    error = png.message;
    png_image_free(&png);
    return false;
  }
  bytes.assign(size, '\0');
  // A row stride of 0 tells libpng the rows are packed, three bytes per pixel for PNG_FORMAT_RGB.
  const G4bool written = png_image_write_to_memory(&png, bytes.data(), &size, 0,
                                                   image.Pixels().data(), 0, nullptr) != 0;
  if (written) {
    bytes.resize(size);
  } else {
    error = png.message;
  }
  png_image_free(&png);
  return written;
}

}  // namespace detail
