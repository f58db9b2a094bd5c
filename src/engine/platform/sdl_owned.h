/*
 * Lets std::unique_ptr own SDL objects: the pointer's type picks the matching SDL call, which is
 * not made for a null pointer.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace purrlo::engine {

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <typename T>
using SdlOwned = std::unique_ptr<T, SdlDeleter>;

}  // namespace purrlo::engine
