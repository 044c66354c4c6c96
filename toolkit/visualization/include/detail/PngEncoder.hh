// A picture as the bytes of a PNG file (8-bit RGB, no interlacing), made with libpng's
// simplified writing interface.

#ifndef detail_PngEncoder_hh
#define detail_PngEncoder_hh

#include <string>

#include "detail/Image.hh"

namespace detail {

// Returns false, with the reason in error, when libpng cannot encode the picture.
G4bool EncodePng(const Image& image, std::string& bytes, G4String& error);

}  // namespace detail

#endif
