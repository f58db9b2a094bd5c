/*
 * Builds a check box whose check node is handed to the Toggle as the part to show, with the sound
 * component listening to that same Toggle.
 */
#include "screens/kit/toggle.h"

#include "core/sound/toggle_sfx.h"
#include "engine/ui/image.h"
#include "engine/ui/stack.h"
#include "screens/kit/look.h"
#include "screens/kit/shapes.h"

namespace purrlo::screens::kit {

Toggle& AddToggle(Node& parent, std::string name, bool isOn) {
  Node& box = parent.AddChild(std::move(name));
  box.Rect().Place(anchor::kCenter, {0, 0}, Vec2(kSmallestControl));
  box.Add<StackItem>(StackItem::Options{.size = Vec2(kSmallestControl)});
  Outlined(box, "ui/panel", kPaper);

  Node& check = box.AddChild("Check");
  // The zero size is a placeholder: SetNativeSize below takes the size from the sprite.
  check.Rect().Place(anchor::kCenter, {0, 0}, {0, 0});
  check.Add<Image>("ui/check", kTeal).SetNativeSize();

  auto& toggle = box.Add<Toggle>(&check, isOn);
  box.Add<core::ToggleSfx>(toggle, AudioClip::Packaged("audio/sfx/toggle.mp3"));
  return toggle;
}

}  // namespace purrlo::screens::kit
