/*
 * Reads, writes and shrinks pictures, with libpng doing the file work. ReadPng multiplies colour
 * by opacity as soon as the pixels are in, which is what lets Halved average each channel by
 * itself. WritePng does not divide the opacity out again.
 */
#include "engine/draw/pixels.h"

#include <fmt/core.h>
#include <png.h>

#include <algorithm>

#include "engine/system/resources.h"

namespace purrlo::engine {
namespace {

// The 127 makes the division round to nearest: red 200 at opacity 128 gives 25727 / 255, which is
// 100. Opacity itself stays as it was.
void Premultiply(Pixel& pixel) {
  if (pixel.a == 255) return;
  pixel.r = (pixel.r * pixel.a + 127) / 255;
  pixel.g = (pixel.g * pixel.a + 127) / 255;
  pixel.b = (pixel.b * pixel.a + 127) / 255;
}

}  // namespace

Pixels Pixels::ReadPng(const std::filesystem::path& file) {
  png_image png{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_file(&png, file.c_str())) throw AssetError(file, png.message);

  // Must be set before the read is finished: libpng then converts grey, palette and other files to
  // four bytes a pixel, the layout of Pixel.
  png.format = PNG_FORMAT_RGBA;
  Pixels pixels(static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, pixels.data.data(), 0, nullptr)) {
    throw AssetError(file, png.message);
  }
  for (Pixel& pixel : pixels.data) Premultiply(pixel);
  return pixels;
}

Pixels Pixels::Halved() const {
  Pixels half(std::max(width / 2, 1), std::max(height / 2, 1));
  for (int y = 0; y < half.height; ++y) {
    // The clamps matter only for a side of one pixel, whose single row or column is then counted
    // twice.
    const int top = std::min(2 * y, height - 1);
    const int bottom = std::min(2 * y + 1, height - 1);
    for (int x = 0; x < half.width; ++x) {
      const int left = std::min(2 * x, width - 1);
      const int right = std::min(2 * x + 1, width - 1);
      const Pixel& a = At(left, top);
      const Pixel& b = At(right, top);
      const Pixel& c = At(left, bottom);
      const Pixel& d = At(right, bottom);
      const auto mean = [](int p, int q, int r, int s) {
        // Adding 2 rounds to nearest: 0, 0, 1 and 1 give 4 / 4, which is 1 and not 0.
        return static_cast<std::uint8_t>((p + q + r + s + 2) / 4);
      };
      half.At(x, y) = {mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g), mean(a.b, b.b, c.b, d.b),
                       mean(a.a, b.a, c.a, d.a)};
    }
  }
  return half;
}

void Pixels::WritePng(const std::filesystem::path& file) const {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(width),
                .height = static_cast<png_uint_32>(height),
                .format = PNG_FORMAT_RGBA};
  if (!png_image_write_to_file(&png, file.c_str(), 0, data.data(), 0, nullptr)) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), png.message));
  }
}

}  // namespace purrlo::engine
