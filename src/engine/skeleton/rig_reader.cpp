/*
 * Turns a rig's JSON into a Rig and keeps it by name. LayOver merges the rig's file and its
 * includes into one document, and ReadDocument builds the rig from that. Names become indices as
 * they are met, so bones are read before the slots that hang on them, and both before the
 * animations that move them.
 */
#include "engine/skeleton/rig.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/enum_names.h"
#include "engine/base/per_run.h"
#include "engine/system/resources.h"

// Reading a rig from its files, and keeping each rig read for the run.
namespace purrlo::engine {
namespace {

// Keeps the order of the skins, the first of which is worn by default.
using Document = nlohmann::ordered_json;

constexpr int kMostNestedIncludes = 8;
constexpr float kDefaultBlendSeconds = 0.1f;
// The file counts y downward and turns clockwise, as the sheets do.
constexpr Vec2 kFlipY{1, -1};

std::string FileOf(const std::string& rig) {
  return "rigs/" + rig + ".json";
}

// Runs `read`, and blames the rig's file for what it throws.
template <typename Read>
auto Blaming(const std::string& rig, Read read) {
  try {
    return read();
  } catch (const AssetError&) {
    // An included file has already been blamed for its own failure; wrapping that again would name
    // the file that includes it.
    throw;
  } catch (const std::exception& error) {
    throw AssetError(Resources::Path(FileOf(rig)), error.what());
  }
}

void LayOver(Document& whole, const std::string& rig, int depth) {
  Blaming(rig, [&] {
    // The rig itself is at depth 0, so includes may nest 8 deep and the ninth level throws. This
    // is what ends a cycle.
    if (depth > kMostNestedIncludes) throw std::invalid_argument("it includes itself");
    const Document own = Document::parse(Resources::Read(FileOf(rig)));
    for (const auto& included : own.value("include", std::vector<std::string>())) {
      LayOver(whole, included, depth + 1);
    }
    // Merged last, so a file wins over its includes, and a later include over an earlier one.
    // Objects merge key by key, but an array replaces the old one whole. Keys already present keep
    // their place, so an included skin stays ahead of a newly added one.
    whole.merge_patch(own);
  });
}

// A missing key gives an empty object, which loops as nothing, so a curve read from it has no
// keys.
Document Optional(const Document& object, const char* key) {
  return object.value(key, Document::object());
}

// A mistyped field would otherwise just be a motion that never shows.
void CheckFields(const Document& object, std::initializer_list<std::string_view> known) {
  for (const auto& field : object.items()) {
    if (std::ranges::count(known, field.key()) == 0) {
      throw std::invalid_argument("unknown field " + field.key());
    }
  }
}

// Finds the name or appends it. The list only grows, so an index once given stays valid. Null
// becomes kNone, which shows nothing.
int AttachmentIndex(Rig& rig, const Document& name) {
  if (name.is_null()) return Rig::kNone;
  auto& names = rig.attachments;
  const auto index = std::ranges::find(names, name.get<std::string>()) - names.begin();
  if (index == std::ssize(names)) names.push_back(name.get<std::string>());
  return static_cast<int>(index);
}

// Curve::At searches sorted keys, and of a slot's switches the last one due must win. Equal times
// pass.
template <typename Key>
void CheckOrder(const std::vector<Key>& keys, const Document& source) {
  if (!std::ranges::is_sorted(keys, {}, &Key::time)) {
    throw std::invalid_argument("keys out of order: " + source.dump());
  }
}

// Each key is its time, `width` values, and perhaps the name of an easing.
Curve ReadCurve(const Document& keys, std::size_t width, Vec2 factor) {
  Curve curve;
  for (const Document& key : keys) {
    // With a width of 2, a fourth entry names the easing; a key of three entries gets InOutSine.
    const auto ease = key.size() > width + 1 ? ParseEnum<Ease>(key[width + 1].get<std::string>())
                                             : Ease::InOutSine;
    if (!ease) throw std::invalid_argument("unknown easing in " + key.dump());
    // With a width of 1 both reads take entry 1, so the one number fills x and y.
    const Vec2 value{key.at(1).get<float>(), key.at(width).get<float>()};
    curve.keys.push_back({key.at(0).get<float>(), value * factor, *ease});
  }
  CheckOrder(curve.keys, keys);
  return curve;
}

Rig::SlotMotion ReadSlotMotion(Rig& rig, const std::string& slot, const Document& json) {
  CheckFields(json, {"show", "alpha"});
  Rig::SlotMotion motion{.slot = rig.SlotIndex(slot),
                         .alpha = ReadCurve(Optional(json, "alpha"), 1, Vec2(1))};
  for (const Document& key : Optional(json, "show")) {
    motion.show.push_back({key.at(0).get<float>(), AttachmentIndex(rig, key.at(1))});
  }
  CheckOrder(motion.show, json);
  return motion;
}

Rig::Animation ReadAnimation(Rig& rig, const Document& json) {
  CheckFields(json, {"duration", "blend", "bones", "slots"});
  Rig::Animation animation{.seconds = json.at("duration").get<float>(),
                           .blendSeconds = json.value("blend", kDefaultBlendSeconds)};
  // Skeleton wraps a looping time with fmod, which has no result for a length of 0.
  if (animation.seconds <= 0) throw std::invalid_argument("an animation has no duration");

  // Held in a variable because items() only refers to the document, and a temporary could be gone
  // before the loop runs.
  const Document bones = Optional(json, "bones");
  for (const auto& [name, curves] : bones.items()) {
    CheckFields(curves, {"move", "rotate", "scale"});
    // Flipping y also reverses turns: a move of (5, 8) becomes (5, -8) and a rotation of 90
    // becomes -90. Scale has no direction to flip.
    animation.bones.push_back({
        .bone = rig.BoneIndex(name),
        .move = ReadCurve(Optional(curves, "move"), 2, kFlipY),
        .rotate = ReadCurve(Optional(curves, "rotate"), 1, Vec2(-1)),
        .scale = ReadCurve(Optional(curves, "scale"), 2, Vec2(1)),
    });
  }
  const Document slots = Optional(json, "slots");
  for (const auto& [name, curves] : slots.items()) {
    animation.slots.push_back(ReadSlotMotion(rig, name, curves));
  }
  return animation;
}

Rig ReadDocument(const Document& json) {
  Rig rig;
  for (const Document& bone : json.at("bones")) {
    CheckFields(bone, {"name", "parent", "at"});
    const std::string parent = bone.value("parent", "");
    const auto [x, y] = bone.value("at", std::pair(0.f, 0.f));
    // The parent is looked up among the bones read so far, so it must be listed first.
    // Skeleton::PlaceBones relies on a parent's index being lower than its child's.
    rig.bones.push_back({bone.at("name").get<std::string>(),
                         parent.empty() ? Rig::kNone : rig.BoneIndex(parent), Vec2(x, y) * kFlipY});
  }
  for (const Document& slot : json.at("slots")) {
    CheckFields(slot, {"name", "bone", "shows"});
    // A slot that does not say what it shows gets the attachment of its own name; an explicit null
    // leaves it bare.
    rig.slots.push_back({slot.at("name").get<std::string>(),
                         rig.BoneIndex(slot.at("bone").get<std::string>()),
                         AttachmentIndex(rig, slot.value("shows", slot.at("name")))});
  }
  for (const auto& [name, sheets] : json.at("skins").items()) {
    rig.skins.push_back({name, sheets.get<std::vector<std::string>>()});
  }
  if (rig.skins.empty()) throw std::invalid_argument("the rig has no skin");
  for (const auto& [name, animation] : json.at("animations").items()) {
    rig.animations[name] = ReadAnimation(rig, animation);
  }
  return rig;
}

// Load hands out references into this map, and adding a rig to a std::map does not move the
// others.
PerRun<std::map<std::string, Rig>> rigs;

// Reads assets/rigs/NAME.json with all that it includes.
Rig ReadRig(const std::string& name) {
  Document whole;
  LayOver(whole, name, 0);
  return Blaming(name, [&] { return ReadDocument(whole); });
}

}  // namespace

const Rig& Rig::Load(const std::string& name) {
  const auto known = rigs->find(name);
  // ReadRig finishes before anything is inserted, so a rig that throws is not kept and the next
  // call reads it again.
  return known != rigs->end() ? known->second : rigs->emplace(name, ReadRig(name)).first->second;
}

}  // namespace purrlo::engine
