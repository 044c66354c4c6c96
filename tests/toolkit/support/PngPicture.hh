// Test helper: reads a PNG file (any PNG libpng reads) as 8-bit RGB pixels, rows from the top,
// and counts pixels by colour, so tests can check what a picture shows.

#ifndef tests_toolkit_support_PngPicture_hh
#define tests_toolkit_support_PngPicture_hh

#include <png.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

class PngPicture {
 public:
  using Rgb = std::array<int, 3>;

  // False, with libpng's reason in Error(), when the file is no readable PNG.
  bool Read(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
      error_ = image.message;
      return false;
    }
    image.format = PNG_FORMAT_RGB;
    pixels_.assign(PNG_IMAGE_SIZE(image), 0);
    const bool done = png_image_finish_read(&image, nullptr, pixels_.data(), 0, nullptr) != 0;
    if (!done) error_ = image.message;
    width_ = static_cast<int>(image.width);
    height_ = static_cast<int>(image.height);
    png_image_free(&image);
    return done;
  }

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::string& Error() const { return error_; }
  Rgb At(int x, int y) const {
    const std::size_t i = 3 * (static_cast<std::size_t>(y) * width_ + x);
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
  }
  int Count(const std::function<bool(const Rgb&)>& wanted) const {
    int n = 0;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) n += wanted(At(x, y)) ? 1 : 0;
    }
    return n;
  }
  // Pixels of row y from x0 to x1 (inclusive) of exactly this colour.
  int CountInRow(int y, int x0, int x1, const Rgb& colour) const {
    int n = 0;
    for (int x = x0; x <= x1; ++x) n += At(x, y) == colour ? 1 : 0;
    return n;
  }

 private:
  int width_ = 0, height_ = 0;
  std::vector<unsigned char> pixels_;
  std::string error_;
};

#endif
