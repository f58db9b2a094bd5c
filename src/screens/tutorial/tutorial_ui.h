#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/singletons.h"
#include "core/tutorial/tutorial_steps.h"
#include "engine/base/ref.h"
#include "engine/draw/canvas.h"
#include "engine/motion/easing.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "screens/tutorial/message_placement.h"
#include "services/localization/localized_text.h"

namespace purrlo::screens {

// The overlay that introduces a feature: it darkens the screen but for a square hole around one
// button, points a paw at it, writes what the button is for beside it, and waits for the tap on
// it. Meanwhile the cats take no touches and no other introduction can start. Which introductions
// the player has passed is kept on the core floor, for the floors that cannot reach this one.
class TutorialUI : public core::Singleton<TutorialUI> {
 public:
  using Callback = std::function<void()>;

  struct Parts {
    // The overlay root, over the whole canvas; it takes the touches that miss the hole.
    Node& screen;
    // The darkening, faded by its group; it lies around the hole and moves with it.
    Group& cover;
    // The hole, whose size is tweened, and the control in it that takes the tap on the target.
    Node& mask;
    Button& target;
    // A card with the message, faded by its group, sized to its text.
    Group& message;
    services::LocalizedText& messageText;
    Node& pointer;
  };

  explicit TutorialUI(const Parts& parts);

  // Nothing happens when `id` is passed or another introduction is on screen. `target` is the
  // rectangle of the button to point at, `onClick` what the tap on it does, `messageKey` the
  // translation key of the message, and `coverAlpha` how dark the rest of the screen goes.
  void Show(core::TutorialID id, Node& target, Callback onClick, const std::string& messageKey,
            MessagePosition messagePosition, float coverAlpha);
  // The tap on the highlighted target: the introduction is passed.
  void OnTargetClick();
  void Hide();

  static bool IsActive();
  static bool IsTutorialPassed(core::TutorialID id);
  static void SetPassTutorial(core::TutorialID id);
  static void SetDefaultTutorial(core::TutorialID id);

  static Vec2 GetOffsetVector(MessagePosition position) {
    return screens::GetOffsetVector(position);
  }

  // Canvas units.
  float maxWidth = 1024;
  float maxHeight = 1024;
  float minWidth = 128;
  float minHeight = 128;
  float margin = 50;
  // Between the hole and the message, with the paw in it.
  float messageGap = 100;
  float messageMaxWidth = 860;
  float tweenDuration = 0.35f;
  Ease tweenEasing = Ease::InQuad;
  // How far the paw's tip reaches into the hole, and the way the paw points as it is drawn, in
  // degrees anticlockwise from the right.
  float pointerReach = 30;
  float pointerDrawnDegrees = 90;
  // Between the message and the edges of the part of the screen that no notch or banner hides.
  float screenMargin = 32;

 private:
  void OnCreate() override;

  TweenId Id() const { return Lifetime(*this); }
  // The hole's side for a target of this size.
  float HoleSide(Vec2 targetSize) const;
  // Where the hole is heading, in the overlay's units.
  Box FinalHole() const;
  // The part of the overlay that no notch or banner hides.
  Box Room() const;
  void FitMessage();
  void SetMessagePosition(MessagePosition position);
  void OnHoleShown();

  Parts parts_;
  Callback onTargetClick_;
  core::TutorialID currentId_ = core::TutorialID::None;
  Vec2 holeCenter_{0};
  float holeSide_ = 0;
  bool hasMessage_ = false;
};

}  // namespace purrlo::screens
