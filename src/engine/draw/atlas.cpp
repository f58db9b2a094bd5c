/*
 * Reads a sheet's sprites from JSON and supplies the pixels of their shared page on request, from
 * a full or a half-size PNG. Load goes through a cache for the run, so those who ask for the same
 * name share one atlas. Texture coordinates are fractions of the page, which is why the same
 * entries fit both sizes. Version and FetchPixels rest on the same test and must keep doing so.
 */
#include "engine/draw/atlas.h"

#include <array>

#include "engine/base/json.h"
#include "engine/base/per_run.h"
#include "engine/base/shared_cache.h"
#include "engine/system/device.h"
#include "engine/system/resources.h"

namespace purrlo::engine {
namespace {

// Texels to a design pixel on the half-size page, which takes a quarter of the memory.
constexpr float kHalfPageDensity = 2 / 3.f;

PerRun<SharedCache<Atlas>> atlases;

bool IsHalfPageEnough() {
  const Device& device = Device::Current();
  // The left side is screen pixels to a design pixel: a scale of 0.5 at zoom 1 is below 2/3 and
  // takes the half page, while zoom 2 makes it 1 and needs the full one.
  return device.DesignScale() * device.zoom <= kHalfPageDensity;
}

// The file counts y downward, as the sheet does.
Atlas::Entry ReadEntry(const Json& json, Vec2 pageSize) {
  using Four = std::array<float, 4>;
  const auto [left, top, width, height] = json.at("box").get<Four>();
  const auto [x, y, across, down] = json.at("texels").get<Four>();
  const Four slice = json.value("slice", Four{});
  if (width <= 0 || height <= 0) throw std::invalid_argument("a sprite has no size");
  // Flips y to count upward: a box of left -50, top -80, width 100, height 80 becomes (-50, 0) to
  // (50, 80). The lower corner therefore takes its v from y + down, the bottom edge in the page.
  return {
      .patch = {.box = {{left, -top - height}, {left + width, -top}},
                .uv = {Vec2(x, y + down) / pageSize, Vec2(x + across, y) / pageSize}},
      .slice = {slice[0], slice[1], slice[2], slice[3]},
  };
}

}  // namespace

std::shared_ptr<const Atlas> Atlas::Load(std::string_view name) {
  return atlases->Get(name, [name] { return std::make_shared<Atlas>(name); });
}

bool Atlas::IsLoaded(std::string_view name) {
  return atlases->Holds(name);
}

std::vector<std::shared_ptr<const Atlas>> Atlas::LoadedAtlases() {
  return atlases->Held();
}

std::vector<std::string> Atlas::Ids() const {
  std::vector<std::string> ids;
  ids.reserve(entries_.size());
  for (const auto& [id, entry] : entries_) ids.push_back(id);
  return ids;
}

Atlas::Atlas(std::string_view name) : file_("art/" + std::string(name)) {
  Resources::ReadJson(file_ + ".json", [&](const Json& json) {
    for (const auto& [id, sprite] : json.at("sprites").items()) {
      Entry& entry = entries_[id] = ReadEntry(sprite, json.at("size").get<Vec2>());
      entry.name = std::string(name) + '/' + id;
      // A plain pointer, so whoever keeps a patch must also keep the atlas alive.
      entry.patch.texture = this;
    }
  });
}

const Atlas::Entry* Atlas::Find(std::string_view id) const {
  const auto entry = entries_.find(id);
  return entry != entries_.end() ? &entry->second : nullptr;
}

int Atlas::Version() const {
  return IsHalfPageEnough() ? 0 : 1;
}

std::shared_ptr<const Pixels> Atlas::FetchPixels() const {
  const std::string page = file_ + (IsHalfPageEnough() ? ".half.png" : ".png");
  return std::make_shared<Pixels>(Pixels::ReadPng(Resources::Path(page)));
}

}  // namespace purrlo::engine
