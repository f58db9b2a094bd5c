#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/motion/easing.h"

namespace purrlo::engine {

// Keyframes of one or two numbers.
struct Curve {
  struct Key {
    float time;
    Vec2 value;
    Ease ease;  // Of the way to this key.
  };

  // `otherwise` when there are no keys.
  Vec2 At(float time, Vec2 otherwise) const;

  std::vector<Key> keys;
};

// What all skeletons of one kind share: bones, slots, skins and animations. Bones, slots and
// attachments are known by their index. docs/art.md describes the file; here y points up.
struct Rig {
  static constexpr int kNone = -1;

  struct Bone {
    std::string name;
    int parent;
    Vec2 joint;  // At rest, in design pixels from the figure's origin.
  };

  struct Slot {
    std::string name;
    int bone;
    int attachment;  // At rest.
  };

  struct BoneMotion {
    int bone;
    Curve move;
    Curve rotate;
    Curve scale;
  };

  struct SlotMotion {
    struct Switch {
      float time;
      int attachment;
    };

    int slot;
    std::vector<Switch> show;
    Curve alpha;
  };

  struct Animation {
    float seconds;
    float blendSeconds;
    std::vector<BoneMotion> bones;
    std::vector<SlotMotion> slots;
  };

  struct Skin {
    std::string name;
    std::vector<std::string> sheets;
  };

  // Reads assets/rigs/NAME.json the first time, and keeps it for the run. Throws AssetError.
  static const Rig& Load(const std::string& name);

  const Animation* FindAnimation(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;
  // These throw std::invalid_argument for an unknown name.
  int BoneIndex(std::string_view name) const;
  int SlotIndex(std::string_view name) const;

  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::vector<std::string> attachments;
  std::vector<Skin> skins;
  std::map<std::string, Animation, std::less<>> animations;
};

}  // namespace purrlo::engine
