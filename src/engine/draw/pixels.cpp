#include "engine/draw/pixels.h"

#include <fmt/core.h>
#include <png.h>

#include "engine/system/resources.h"

namespace purrlo::engine {
namespace {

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

  png.format = PNG_FORMAT_RGBA;
  Pixels pixels(static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, pixels.data.data(), 0, nullptr)) {
    throw AssetError(file, png.message);
  }
  for (Pixel& pixel : pixels.data) Premultiply(pixel);
  return pixels;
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
