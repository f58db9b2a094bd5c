#include "gameplay/scene/random_text.h"

#include "engine/base/random.h"
#include "engine/motion/tweening.h"
#include "engine/scene/node.h"

namespace purrlo::gameplay {
namespace {

// Seconds.
constexpr float kAppearSeconds = 0.1f;
constexpr float kHoldSeconds = 0.3f;
constexpr float kFadeOutSeconds = 0.2f;
constexpr float kPulseHalfSeconds = 0.15f;
constexpr float kHideSeconds = 0.1f;
// How much larger than its resting size a shown word first grows.
constexpr float kOvershoot = 1.1f;

// Design pixels. It rests at half this size and pulses to one and a half times it.
constexpr float kTextSize = 80;
constexpr float kOutline = 12;
constexpr Color kInk = Color::Hex(0x43283c);
// Above the cats and the food.
constexpr Sorting kAboveTheCats{100, 0};

}  // namespace

void RandomText::ShowThenFadeOut() {
  StopTweens();
  text.SetText(GetRandomWord());
  text.SetAlpha(0);
  Node& word = text.GetNode();
  word.SetScale(0);
  word.SetPosition({0, 0});

  tween::Fade(text, 1, kAppearSeconds).Id(text);
  tween::Scale(word, kOvershoot * scaleMin, kAppearSeconds).Id(text);
  tween::MoveY(word, moveRange * 0.5f, kAppearSeconds).Id(text);

  tween::Scale(word, scaleMin, kFadeOutSeconds).Delay(kHoldSeconds).Id(text);
  tween::MoveY(word, moveRange, kFadeOutSeconds).Delay(kHoldSeconds).Id(text);
  tween::Fade(text, 0, kFadeOutSeconds).Delay(kHoldSeconds).Id(text);
}

void RandomText::ZoomAndLoop() {
  StopTweens();
  text.SetText(GetRandomWord());
  text.SetAlpha(0);
  Node& word = text.GetNode();
  word.SetPosition({0, moveRange * 0.5f});
  word.SetScale(scaleMin);
  tween::Fade(text, 1, kAppearSeconds).Id(text).OnComplete([this] { PulseOnce(); });
}

// Out and back, and again: the next pulse starts from the end of this one, until the word's
// tweens are cancelled, which skips the completions.
void RandomText::PulseOnce() {
  Node& word = text.GetNode();
  tween::Scale(word, scaleMax, kPulseHalfSeconds)
      .Easing(Ease::InOutSine)
      .Id(text)
      .OnComplete([this, &word] {
        tween::Scale(word, scaleMin, kPulseHalfSeconds)
            .Easing(Ease::InOutSine)
            .Id(text)
            .OnComplete([this] { PulseOnce(); });
      });
}

void RandomText::Hide() {
  StopTweens();
  tween::Fade(text, 0, kHideSeconds).Id(text);
}

void RandomText::SetColor(Color color) {
  text.color = color.WithAlpha(text.Alpha());
}

std::string RandomText::GetRandomWord() const {
  return Random::ForLooks().Pick(words);
}

void RandomText::StopTweens() {
  Tweens::Kill(Lifetime(text));
}

RandomText& BuildRandomText(Node& parent) {
  Node& node = parent.AddChild("RandomText");
  auto& label = node.Add<Label>("", TextStyle{.size = kTextSize,
                                              .color = kWhite,
                                              .outline = kOutline,
                                              .outlineColor = kInk,
                                              .wraps = false});
  label.sorting = kAboveTheCats;
  label.SetAlpha(0);
  return node.Add<RandomText>(label);
}

}  // namespace purrlo::gameplay
