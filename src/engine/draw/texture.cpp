/*
 * Keeps the run's list of textures to fetch early, until TakePreloads empties it.
 */
#include "engine/draw/texture.h"

#include <algorithm>
#include <utility>

#include "engine/base/per_run.h"

namespace purrlo::engine {
namespace {

PerRun<std::vector<Ref<const Texture>>> preloads;

}  // namespace

void Texture::Preload() const {
  // Drops null entries and any earlier request for this texture, so it is listed once.
  std::erase_if(*preloads, [this](const auto& asked) { return !asked || asked.Get() == this; });
  preloads->emplace_back(this);
}

std::vector<Ref<const Texture>> Texture::TakePreloads() {
  return std::exchange(*preloads, {});
}

}  // namespace purrlo::engine
