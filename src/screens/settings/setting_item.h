#pragma once

#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace purrlo::screens {

class SettingGroup;

// When a child of the settings list shows, against the developers' admin mode.
enum class AdvancedVisibility {
  AlwaysVisible = 0,
  ShowOnAdvanced = 1,
  HideOnAdvanced = 2,
  AlwaysHidden = 3,
};

// Whether a child of that visibility shows, in admin mode or out of it.
bool IsVisibleFor(AdvancedVisibility visibility, bool isAdminMode);

// The base of every child of the settings list that admin mode shows or hides: a row, a group's
// header, a card of buttons.
class SettingItem : public Component {
 public:
  explicit SettingItem(AdvancedVisibility visiblity) : visiblity(visiblity) {}

  AdvancedVisibility visiblity;
  // The header that folds this child away, if it stands under one.
  Ref<SettingGroup> group;
};

}  // namespace purrlo::screens
