/*
 * Builds the node of the older face, with an animator whose clips form a small state machine.
 * Flags lead out of the idle into a bite or a long gulp, and the ends of some clips call back into
 * the components on the same node. The node is handed over switched off.
 */
#include "gameplay/cats/old_cat_face.h"

#include "gameplay/cats/cat_animator_speed.h"
#include "gameplay/cats/cat_body_animation_event.h"

namespace purrlo::gameplay {
namespace {

using Clip = Animator::Clip;
using Face = CatFaceAnimation;

constexpr const char* kIdle = "FaceIdle";
constexpr const char* kEatShort = "FaceEatShort";
constexpr const char* kCloseEyes = "FaceCloseEyeAfterLong";

}  // namespace

CatFaceAnimation& BuildOldCatFace(Node& parent) {
  Node& node = parent.AddChild("OldFace");
  // The clips call the components beside them, which are made after them.
  Node* owner = &node;
  // The callbacks look their component up when a clip ends, by which time it exists. They hold a
  // bare pointer to the node, so they rely on it outliving the animator. A long note runs from the
  // idle to the default loop while its flag is true, then through 0.3 seconds of closing eyes once
  // it is false, and back to the idle.
  std::vector<Clip> clips = {
      {.name = kIdle,
       .loops = true,
       .exits = {{.to = kEatShort, .flag = Face::AnimBoolEatShortNote},
                 {.to = Face::kDefaultLoopClip, .flag = Face::AnimBoolEatLongNote}}},
      {.name = kEatShort,
       .seconds = 0.25f,
       .onEnd = [owner] { owner->Get<CatBodyAnimationEvent>()->OnEatFinish(); },
       .exits = {{.to = kIdle}}},
      {.name = Face::kDefaultLoopClip,
       .seconds = 0.5f,
       .loops = true,
       .exits = {{.to = kCloseEyes, .flag = Face::AnimBoolEatLongNote, .value = false}}},
      {.name = kCloseEyes,
       .seconds = 0.3f,
       .onEnd = [owner] { owner->Get<Face>()->OnCloseEyeFinishAfterLongNote(); },
       .exits = {{.to = kIdle}}},
      {.name = Face::kSadState, .seconds = 1, .exits = {{.to = kIdle}}},
  };
  // Added first because the components below are built with it.
  auto& animator = node.Add<Animator>(std::move(clips));
  node.Add<CatBodyAnimationEvent>(animator);
  auto& face = node.Add<CatFaceAnimation>(animator);
  node.Add<CatAnimatorSpeed>(nullptr, &animator, nullptr);
  node.SetActive(false);
  return face;
}

}  // namespace purrlo::gameplay
