#pragma once

#include <string>
#include <vector>

#include "core/badges/notification_count.h"
#include "core/ui/sprite_states.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"

namespace purrlo::core {

// One tab of a tab bar, on a toggle: it looks selected or not, and reports when the player selects
// it. A selected tab cannot be tapped again. A tab with an icon also tints and grows the icon and
// its label, with the colours of the ColorState on its node.
class TabButton : public Component {
 public:
  // The icon's width and height, and the label's font size, in design pixels.
  static constexpr float SIZE_IMAGE_UNSELECTED = 110;
  static constexpr float SIZE_IMAGE_SELECTED = 130;
  static constexpr float SIZE_TEXT_UNSELECTED = 40;
  static constexpr float SIZE_TEXT_SELECTED = 50;
  static constexpr float kResizeSeconds = 0.1f;

  struct Parts {
    Toggle& toggle;
    Label& label;
    Image* icon = nullptr;
    std::vector<Ref<SpriteStates>> spriteStates;
    // The badge shown on the tab, if it has one.
    NotificationCount* notificationCount = nullptr;
  };

  explicit TabButton(const Parts& parts);

  // Shows it selected, and raises onSelected first when asked to.
  void Select(bool invokeEvent);
  // Shows it unselected, without events.
  void UnSelect();
  // Animates the tab's height.
  void UpdateSize(float height);
  void SetLabelName(const std::string& name);
  void SetImage(const Sprite& sprite);
  // Not the component's own switch: whether the player may tap the tab.
  void SetEnabled(bool isEnabled);

  Label& GetLabel() const { return *label_; }

  Event<TabButton&> onSelected;
  // Its place in its manager's list.
  int index = 0;
  // The song category that it stands for, on the song list's bar.
  std::string category;
  Ref<NotificationCount> notificationCount;

 private:
  void OnStart() override;
  void OnToggleChanged(bool isOn);
  void ShowLook(bool isSelected);

  Ref<Toggle> toggle_;
  Ref<Label> label_;
  Ref<Image> icon_;
  std::vector<Ref<SpriteStates>> spriteStates_;
};

}  // namespace purrlo::core
