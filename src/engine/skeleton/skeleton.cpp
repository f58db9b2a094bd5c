/*
 * Plays a rig's animations on two tracks and paints the resulting figure. A late frame only
 * advances the times and marks the pose stale; Paint, Locate or Shown then works it out when
 * needed. Posing starts from rest, applies track 0 and then track 1, mixes in any blend, and
 * places the bones. Bone and slot states match the shared rig by index.
 */
#include "engine/skeleton/skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace purrlo::engine {

Skeleton::Skeleton(const std::string& rig, std::string_view skin)
    : rig_(Rig::Load(rig)), bones_(rig_.bones.size()), slots_(rig_.slots.size()) {
  // The reader refuses a rig without skins, so the fallback finds one and skin_ is set from here
  // on.
  if (skin.empty() || !SetSkin(skin)) SetSkin(rig_.skins.front().name);
}

bool Skeleton::SetSkin(std::string_view name) {
  const Rig::Skin* skin = rig_.FindSkin(name);
  if (skin == nullptr) {
    Log::Warning("The skeleton has no skin \"{}\"", name);
    return false;
  }

  // Filled apart and moved in at the end, so a sheet that throws while loading leaves the old skin
  // whole.
  std::vector<Sprite> attachments(rig_.attachments.size());
  for (const std::string& sheet : skin->sheets) {
    const std::shared_ptr<const Atlas> atlas = Atlas::Load(sheet);
    for (std::size_t i = 0; i < attachments.size(); ++i) {
      // Earlier sheets win; a later one fills only what is still empty.
      if (!attachments[i]) attachments[i] = Sprite(atlas, rig_.attachments[i]);
    }
  }
  attachments_ = std::move(attachments);
  skin_ = skin;
  return true;
}

bool Skeleton::Play(std::string_view animation, const Playback& playback) {
  const Rig::Animation* next = rig_.FindAnimation(animation);
  if (next == nullptr) {
    Log::Warning("The skeleton has no animation \"{}\"", animation);
    return false;
  }

  Track& track = tracks_.at(playback.track);
  // Before the first pose there is nothing to ease from. Afterwards the old animation's bones
  // blend too, so those that the new one leaves alone do not snap back.
  if (wasPosed_) {
    if (track.animation != nullptr) BeginBlend(*track.animation, next->blendSeconds);
    BeginBlend(*next, next->blendSeconds);
  }
  // A delay is time before the start: at speed 2, a delay of 0.5 starts at -1 and reaches 0 after
  // half a second. Apply treats times below 0 as 0.
  track = {next, playback, playback.startAt - playback.delay * playback.speed};
  isPoseStale_ = true;
  return true;
}

float Skeleton::Duration(std::string_view animation) const {
  const Rig::Animation* found = rig_.FindAnimation(animation);
  return found != nullptr ? found->seconds : 0;
}

Vec2 Skeleton::Locate(std::string_view bone, Vec2 pointAtRest) {
  UpdatePose();
  // Mirrored after the bone has moved the point, as in Paint: facing -1 turns (30, 10) into (-30,
  // 10).
  return bones_[rig_.BoneIndex(bone)].fromRest * pointAtRest * Vec2(facing, 1);
}

Sprite Skeleton::Shown(std::string_view slot) {
  UpdatePose();
  const int attachment = slots_[rig_.SlotIndex(slot)].attachment;
  return attachment != Rig::kNone ? attachments_[attachment] : Sprite();
}

void Skeleton::OnLateFrame() {
  const float seconds = Time::Delta(clock);
  for (Track& track : tracks_) {
    if (track.animation == nullptr) continue;
    track.time += seconds * track.playback.speed;
    const float length = track.animation->seconds;
    // A loop keeps its overshoot: with a length of 1, a time of 1.25 becomes 0.25.
    if (track.time > length)
      track.time = track.playback.loops ? std::fmod(track.time, length) : length;
  }
  // Blends run on the clock alone, whatever the speed of the track.
  for (BoneState& bone : bones_) bone.blendLeft = std::max(bone.blendLeft - seconds, 0.f);
  isPoseStale_ = true;
}

void Skeleton::Paint(const Painter& painter) {
  UpdatePose();
  const Painter figure = painter.Tinted(color).Within(Affine::Scaling({facing, 1}));
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const auto [attachment, alpha] = slots_[i];
    if (attachment == Rig::kNone || !attachments_[attachment]) continue;
    Painter part = figure.Within(bones_[rig_.slots[i].bone].fromRest);
    part.tint.a *= alpha;
    part.Paint(attachments_[attachment].GetPatch());
  }
}

void Skeleton::BeginBlend(const Rig::Animation& ofBones, float seconds) {
  for (const Rig::BoneMotion& motion : ofBones.bones) {
    BoneState& bone = bones_[motion.bone];
    // PlaceBones stores the mixed pose, so a blend that interrupts another starts from where the
    // bone was last placed.
    bone.blendFrom = bone.pose;
    bone.blendSeconds = seconds;
    bone.blendLeft = seconds;
  }
}

void Skeleton::UpdatePose() {
  if (!std::exchange(isPoseStale_, false)) return;
  wasPosed_ = true;
  for (BoneState& bone : bones_) bone.pose = {};
  for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i] = {rig_.slots[i].attachment};
  for (const Track& track : tracks_) {
    if (track.animation != nullptr) Apply(track);
  }
  PlaceBones();
}

void Skeleton::Apply(const Track& track) {
  const float time = std::max(track.time, 0.f);
  for (const Rig::BoneMotion& motion : track.animation->bones) {
    BonePose& pose = bones_[motion.bone].pose;
    // A curve without keys returns the value passed in, which keeps what rest or the track before
    // has set.
    pose.move = motion.move.At(time, pose.move);
    pose.degrees = motion.rotate.At(time, Vec2(pose.degrees)).x;
    pose.scale = motion.scale.At(time, pose.scale);
  }
  for (const Rig::SlotMotion& motion : track.animation->slots) {
    SlotState& slot = slots_[motion.slot];
    slot.alpha = motion.alpha.At(time, Vec2(slot.alpha)).x;
    // The switches are in order of time, so the last one due stands.
    for (const auto& change : motion.show) {
      if (change.time <= time) slot.attachment = change.attachment;
    }
  }
}

void Skeleton::PlaceBones() {
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    BoneState& bone = bones_[i];
    BonePose& pose = bone.pose;
    if (bone.blendLeft > 0) {
      // The old pose's share: with 0.025 of 0.1 seconds left it is 0.25. Both numbers start equal,
      // so time left means the divisor is above zero.
      const float old = bone.blendLeft / bone.blendSeconds;
      pose.move = glm::mix(pose.move, bone.blendFrom.move, old);
      pose.degrees = glm::mix(pose.degrees, bone.blendFrom.degrees, old);
      pose.scale = glm::mix(pose.scale, bone.blendFrom.scale, old);
    }

    const Rig::Bone& rest = rig_.bones[i];
    // Applied from right to left: the joint goes to the origin, the bone scales and turns there,
    // then returns with its move added.
    const Affine aboutJoint = Affine::From(rest.joint + pose.move, pose.degrees, pose.scale) *
                              Affine::Moving(-rest.joint);
    bone.fromRest =
        rest.parent == Rig::kNone ? aboutJoint : bones_[rest.parent].fromRest * aboutJoint;
  }
}

}  // namespace purrlo::engine
