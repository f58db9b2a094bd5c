#include "screens/home/booster_layout.h"

#include <cmath>
#include <numbers>

#include "core/ui/animated_anchor_position.h"
#include "engine/draw/canvas.h"
#include "engine/ui/image.h"
#include "screens/kit/button.h"
#include "screens/kit/look.h"
#include "screens/kit/placing.h"
#include "screens/kit/shapes.h"

namespace purrlo::screens {
namespace {

using kit::AddAt;

// Design pixels.
constexpr float kHeartSize = 84;
constexpr Vec2 kBadgeSize{72, 58};
constexpr float kBadgeGlyph = 44;
// The badge sits on the top right corner, partly outside it.
constexpr Vec2 kBadgeOverhang{22, 18};
// How far below its place the button waits while hidden, as the menu's buttons do.
constexpr float kHiddenDrop = 420;

// Real seconds of one pulse, and how much it grows at its height.
constexpr float kPulseSeconds = 1.2f;
constexpr float kPulseGrowth = 0.08f;

Animator& AddPulse(Node& node) {
  return node.Add<Animator>(std::vector<Animator::Clip>{{
                                .name = "Attention",
                                .seconds = kPulseSeconds,
                                .loops = true,
                                .pose =
                                    [&node](float share) {
                                      const float wave =
                                          std::sin(std::numbers::pi_v<float> * share);
                                      node.SetScale(Vec2(1 + kPulseGrowth * wave * wave));
                                    },
                            }},
                            Clock::Real);
}

}  // namespace

BoosterButtonParts BuildBoosterButton(Node& slot) {
  core::ButtonExtended& button = kit::AddButton(slot, {.id = core::ButtonID::BoosterExtraHearts,
                                                       .tone = kit::Tone::Warning,
                                                       .size = kit::kIconButtonSize});
  Node& face = button.GetNode();
  Image& image = *face.Get<Image>();
  Image& rim = *face.Find("Rim")->Get<Image>();

  // What pulses: the heart and its badge, over the still face.
  Node& attention = face.AddChild("Attention");
  attention.Rect().Fill();
  Animator& animator = AddPulse(attention);
  AddAt(attention, "Heart", anchor::kCenter, {0, 4}, Vec2(kHeartSize))
      .Add<Image>("ui/heart_plus")
      .keepsAspect = true;

  Node& badge = AddAt(attention, "Video", anchor::kTopRight, kBadgeOverhang, kBadgeSize);
  kit::Outlined(badge, "ui/pill", kit::kLilac);
  Node& glyph = AddAt(badge, "Glyph", anchor::kCenter, {0, 0}, Vec2(kBadgeGlyph));
  glyph.Add<Image>("ui/video").keepsAspect = true;
  auto& spriteStates = glyph.Add<core::SpriteStates>("ui/check", "ui/video");

  face.Add<Group>();
  const Vec2 shown = face.Rect().Offset();
  auto& element = face.Add<core::AnimatedAnchorPosition>(shown, shown - Vec2(0, kHiddenDrop));
  auto& view = face.Add<BoosterExtraHeartsUI>(
      BoosterExtraHeartsUI::Parts{spriteStates, button, image, rim, animator});
  return {view, element, button};
}

}  // namespace purrlo::screens
