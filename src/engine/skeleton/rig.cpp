/*
 * Samples keyframe curves and resolves names within a rig. An index lookup throws for an unknown
 * name, while a skin or animation lookup returns null so that the caller can refuse it.
 */
#include "engine/skeleton/rig.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace purrlo::engine {
namespace {

template <typename Named>
int IndexOf(const std::vector<Named>& all, std::string_view name, std::string_view kind) {
  const auto found = std::ranges::find(all, name, &Named::name);
  if (found == all.end()) throw std::invalid_argument(fmt::format("no {} \"{}\"", kind, name));
  return static_cast<int>(found - all.begin());
}

}  // namespace

Vec2 Curve::At(float time, Vec2 otherwise) const {
  if (keys.empty()) return otherwise;
  // The first key strictly later than `time`, found by halving, so the keys must be sorted. With
  // keys at 1 and 3, a time of 2 gives a share of 0.5. Strictly later also keeps the divisor above
  // zero when two keys share a time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  const float share = (time - last.time) / (next->time - last.time);
  return glm::mix(last.value, next->value, Eased(next->ease, share));
}

const Rig::Animation* Rig::FindAnimation(std::string_view name) const {
  const auto found = animations.find(name);
  return found != animations.end() ? &found->second : nullptr;
}

const Rig::Skin* Rig::FindSkin(std::string_view name) const {
  const auto found = std::ranges::find(skins, name, &Skin::name);
  return found != skins.end() ? &*found : nullptr;
}

int Rig::BoneIndex(std::string_view name) const {
  return IndexOf(bones, name, "bone");
}

int Rig::SlotIndex(std::string_view name) const {
  return IndexOf(slots, name, "slot");
}

}  // namespace purrlo::engine
