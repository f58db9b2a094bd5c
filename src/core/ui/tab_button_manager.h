#pragma once

#include <vector>

#include "core/ui/tab_button.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace purrlo::core {

// Keeps one tab of a bar selected, and raised above the others. No tab is selected until the
// player or the screen selects one.
class TabButtonManager : public Component {
 public:
  explicit TabButtonManager(std::vector<Ref<TabButton>> listButtons)
      : listButtons(std::move(listButtons)) {}

  // Without OnSelectedChange. An index outside the list does nothing.
  void SelectButton(int index);

  // When the player selects a tab: its index, and always true.
  Event<int, bool> OnSelectedChange;
  std::vector<Ref<TabButton>> listButtons;
  // The height of an unselected and of the selected tab, in design pixels.
  float sizeNormal = 126;
  float sizeActive = 144;

 private:
  void OnStart() override;
  void OnTabSelected(TabButton& selected);
  // The others go unselected and low.
  void RaiseOnly(TabButton& selected);
};

}  // namespace purrlo::core
