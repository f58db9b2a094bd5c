/*
 * Runs one introduction at a time, from Show to the tap or Hide. Show finds the target's rectangle
 * in the overlay's units, starts the hole shrinking onto it, and lays out the message and the paw
 * for where the hole will end; both stay hidden until the shrinking completes. The tap marks the
 * introduction passed, runs the caller's callback and hides everything. A per-run flag tells
 * whether an introduction is on screen, and the tweens share one id so that they can be stopped
 * together.
 */
#include "screens/tutorial/tutorial_ui.h"

#include <algorithm>

#include "core/ui/banner_state.h"
#include "engine/base/per_run.h"
#include "engine/motion/tweening.h"
#include "engine/system/device.h"
#include "engine/text/translations.h"
#include "engine/ui/layout.h"
#include "gameplay/input/cat_swipe_control.h"
#include "services/ads/banner_ui_overlay.h"

namespace purrlo::screens {
namespace {

using core::TutorialID;
using core::TutorialSteps;

// Real seconds in which the message comes up once the hole has closed in on its target.
constexpr float kMessageFadeSeconds = 0.2f;

struct State {
  bool isActive = false;
};
PerRun<State> state;

void SetCatsTakeTouches(bool takesTouches) {
  gameplay::CatSwipeControl::SetInputEnabled(takesTouches);
}

}  // namespace

TutorialUI::TutorialUI(const Parts& parts) : parts_(parts) {}

bool TutorialUI::IsActive() {
  return state->isActive;
}

bool TutorialUI::IsTutorialPassed(TutorialID id) {
  return TutorialSteps::IsTutorialPassed(id);
}

void TutorialUI::SetPassTutorial(TutorialID id) {
  TutorialSteps::SetPassTutorial(id);
}

void TutorialUI::SetDefaultTutorial(TutorialID id) {
  TutorialSteps::SetDefaultTutorial(id);
}

// At once rather than before the first frame, so that an introduction asked for in between stays.
void TutorialUI::OnCreate() {
  Singleton::OnCreate();
  // A later copy stays as it is, and takes no part.
  if (Instance() != this) return;
  parts_.target.OnClick.Listen(*this, [this] { OnTargetClick(); });
  parts_.screen.SetActive(false);
  parts_.mask.SetActive(false);
  parts_.message.GetNode().SetActive(false);
  parts_.pointer.SetActive(false);
  parts_.cover.SetAlpha(0);
  state->isActive = false;
}

void TutorialUI::Show(TutorialID id, Node& target, Callback onClick, const std::string& messageKey,
                      MessagePosition messagePosition, float coverAlpha) {
  if (IsTutorialPassed(id) || IsActive()) return;

  currentId_ = id;

  parts_.screen.SetActive(true);
  parts_.cover.SetAlpha(0);
  state->isActive = true;
  onTargetClick_ = std::move(onClick);
  SetCatsTakeTouches(false);
  Tweens::Kill(Id());

  // The target's rectangle in the overlay's units, wherever its own canvas is.
  const Affine toOverlay = parts_.screen.ToWorld().Inverse();
  const Box targetBox = toOverlay * target.Rect().OnScreen();
  holeCenter_ = targetBox.Center();
  holeSide_ = HoleSide(targetBox.Size());
  parts_.mask.SetActive(true);
  // The hole starts at its largest, 1024 by 1024 by default, and shrinks around the target's
  // centre to a square of side holeSide_.
  parts_.mask.Rect().Place(anchor::kCenter, holeCenter_, {maxWidth, maxHeight});
  tween::Resize(parts_.mask, Vec2(holeSide_), tweenDuration)
      .Easing(tweenEasing)
      .Id(Id())
      .RealTime()
      .OnComplete([this] { OnHoleShown(); });
  tween::Fade(parts_.cover, coverAlpha, tweenDuration).Easing(tweenEasing).Id(Id()).RealTime();

  // A key with no translation leaves the introduction without its card; the hole and the paw still
  // show.
  hasMessage_ = Translations::Find(messageKey) != nullptr;
  if (hasMessage_) parts_.messageText.ChangeTranslationKey(messageKey, true);
  // Comes after the text is set, because the card is measured from it.
  SetMessagePosition(messagePosition);
}

// The longer side wins, so the hole is square. With the default limits, a target of 300 by 120
// gives 350 and 170, so a side of 350; one of 40 by 40 gives 90 and is raised to 128.
float TutorialUI::HoleSide(Vec2 targetSize) const {
  const float width = std::clamp(targetSize.x + margin, minWidth, maxWidth);
  const float height = std::clamp(targetSize.y + margin, minHeight, maxHeight);
  return std::max(width, height);
}

Box TutorialUI::FinalHole() const {
  // The mask node is still closing in when the message is placed, so its end size is worked out
  // here rather than read from the node.
  return Box::Around(holeCenter_, Vec2(holeSide_));
}

Box TutorialUI::Room() const {
  const Device& device = Device::Current();
  Box room = parts_.screen.ToWorld().Inverse() * device.SafeArea();
  // With y running up, this takes the banner's height off the top of the room.
  if (core::BannerState::IsShown()) room.max.y -= services::BannerUIOverlay::BannerHeight();
  return room.Inset(Insets::All(screenMargin));
}

// As wide as its text on one line, up to the room, and then as tall as the text wraps to.
void TutorialUI::FitMessage() {
  Node& card = parts_.message.GetNode();
  card.SetActive(true);
  auto* content = card.Get<Measurable>();
  const float widest = std::min(messageMaxWidth, Room().Size().x);
  if (content != nullptr) card.Rect().SetWidth(std::min(content->PreferredLength(0), widest));
  Arranger::ArrangeNow(card);
}

void TutorialUI::SetMessagePosition(MessagePosition position) {
  Node& card = parts_.message.GetNode();
  // Without a message the size stays zero, and the empty box placed beside the hole still gives
  // the paw its direction.
  Vec2 size{0};
  if (hasMessage_) {
    FitMessage();
    size = card.Rect().Size();
  }
  const Box hole = FinalHole();
  const Box message = PlaceMessage(hole, size, position, Room(), messageGap);
  card.Rect().Place(anchor::kCenter, message.Center(), size);
  parts_.message.SetAlpha(0);
  card.SetActive(false);

  const PointerPlace pointer = PlacePointer(hole, message, pointerReach);
  parts_.pointer.Rect().Place(anchor::kCenter, pointer.tip, {0, 0});
  // Turns the paw from the way it is drawn to the way it must point: to point at 90 when drawn at
  // 125, it turns by -35.
  parts_.pointer.SetRotation(pointer.degrees - pointerDrawnDegrees);
  parts_.pointer.SetActive(false);
}

void TutorialUI::OnHoleShown() {
  parts_.pointer.SetActive(true);
  if (!hasMessage_) return;
  parts_.message.GetNode().SetActive(true);
  tween::Fade(parts_.message, 1, kMessageFadeSeconds).Id(Id()).RealTime();
}

void TutorialUI::OnTargetClick() {
  if (!IsActive()) return;
  TutorialSteps::SetPassTutorial(currentId_);
  // The callback is taken out of the member before it runs, so it cannot run twice. Until Hide
  // follows, the introduction still counts as active, and a Show called from the callback does
  // nothing.
  if (Callback onClick = std::exchange(onTargetClick_, {})) onClick();
  Hide();
}

void TutorialUI::Hide() {
  state->isActive = false;
  parts_.screen.SetActive(false);
  Tweens::Kill(Id());
  parts_.mask.SetActive(false);
  parts_.message.GetNode().SetActive(false);
  parts_.pointer.SetActive(false);
  SetCatsTakeTouches(true);
  onTargetClick_ = {};
}

}  // namespace purrlo::screens
