#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/graphic.h"
#include "engine/skeleton/rig.h"

namespace purrlo::engine {

struct Playback {
  // Where both tracks move the same thing, track 1 wins.
  int track = 0;
  // One that does not loop holds its last pose.
  bool loops = false;
  float speed = 1;
  // Seconds for which it holds its first pose.
  float delay = 0;
  // Seconds into the animation. With a speed of 0, this shows one pose.
  float startAt = 0;
};

// An animated figure, in the world or on a canvas, with its origin on the node. Its colour tints
// it.
class Skeleton : public Graphic {
 public:
  // With no skin named it wears the rig's first.
  explicit Skeleton(const std::string& rig, std::string_view skin = {});

  const Rig& GetRig() const { return rig_; }

  const std::string& Skin() const { return skin_->name; }
  // False, and no change, when the rig has no such skin.
  bool SetSkin(std::string_view name);

  // False, logged, and no change, when the rig has no such animation.
  bool Play(std::string_view animation, const Playback& playback = {});
  // In seconds; 0 when the rig has no such animation.
  float Duration(std::string_view animation) const;

  // Where a point that a bone carries is now. Both are design pixels from the origin, y up.
  Vec2 Locate(std::string_view bone, Vec2 pointAtRest);
  // What a slot shows now.
  Sprite Shown(std::string_view slot);

  // -1 mirrors it.
  float facing = 1;
  // Real time, so that figures stay alive while the game is paused.
  Clock clock = Clock::Real;

 private:
  struct Track {
    const Rig::Animation* animation = nullptr;
    Playback playback;
    float time = 0;
  };

  struct BonePose {
    Vec2 move{0};
    float degrees = 0;
    Vec2 scale{1};
  };

  struct BoneState {
    BonePose pose;
    Affine fromRest;
    // When a new animation takes the bone over, it eases there from the pose it was in.
    BonePose blendFrom;
    float blendSeconds = 0;
    float blendLeft = 0;
  };

  struct SlotState {
    int attachment = Rig::kNone;
    float alpha = 1;
  };

  void OnLateFrame() override;
  void Paint(const Painter& painter) override;

  void BeginBlend(const Rig::Animation& ofBones, float seconds);
  void UpdatePose();
  void Apply(const Track& track);
  void PlaceBones();

  const Rig& rig_;
  const Rig::Skin* skin_ = nullptr;
  std::vector<Sprite> attachments_;
  std::array<Track, 2> tracks_;
  std::vector<BoneState> bones_;
  std::vector<SlotState> slots_;
  bool isPoseStale_ = true;
  bool wasPosed_ = false;
};

}  // namespace purrlo::engine
