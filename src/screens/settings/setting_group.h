#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "screens/settings/setting_item.h"

namespace purrlo::screens {

// The header of a group of rows, which folds the group away and opens it again. Whether a group is
// open is remembered from one run to the next, under the header's text.
class SettingGroup : public SettingItem {
 public:
  static constexpr const char* kVisibleKeyPrefix = "group_visible_";

  // Whenever a header has been opened or folded.
  static inline Event<> OnUpdate;

  SettingGroup(AdvancedVisibility visiblity, Toggle& toggle, Label& label, Node& iconArrow)
      : SettingItem(visiblity), toggle(toggle), label(label), iconArrow(iconArrow) {}

  bool IsOn() const { return toggle && toggle->IsOn(); }
  std::string VisibleKey() const;

  Ref<Toggle> toggle;
  Ref<Label> label;
  Ref<Node> iconArrow;

 private:
  void OnActivate() override;
  void OnStart() override;

  void OnToggle(bool isOn);
  // The arrow points up while the group is open, and down while it is folded.
  void UpdateArrow();
};

}  // namespace purrlo::screens
