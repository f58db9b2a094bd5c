#include "engine/draw/pixels.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/platform/sdl_owned.h"
#include "engine/system/resources.h"

namespace purrlo::engine {

Pixels Pixels::ReadPng(const std::filesystem::path& file) {
  const SdlOwned<SDL_Surface> loaded(IMG_Load(file.c_str()));
  if (!loaded) throw AssetError(file, SDL_GetError());

  Pixels pixels(loaded->w, loaded->h);
  if (SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                        SDL_PIXELFORMAT_RGBA32, pixels.data.data(), pixels.width * 4) != 0) {
    throw AssetError(file, SDL_GetError());
  }
  for (Pixel& pixel : pixels.data) {
    if (pixel.a == 255) continue;
    pixel.r = (pixel.r * pixel.a + 127) / 255;
    pixel.g = (pixel.g * pixel.a + 127) / 255;
    pixel.b = (pixel.b * pixel.a + 127) / 255;
  }
  return pixels;
}

void Pixels::WritePng(const std::filesystem::path& file) const {
  const SdlOwned<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(data.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

}  // namespace purrlo::engine
