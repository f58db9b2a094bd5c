/*
 * Joins the tabs into a group in which selecting one unselects and lowers the rest. Taps arrive
 * through onSelected and are passed on; SelectButton does the same work silently.
 */
#include "core/ui/tab_button_manager.h"

namespace purrlo::core {

void TabButtonManager::OnStart() {
  for (int i = 0; i < static_cast<int>(listButtons.size()); ++i) {
    TabButton* tab = listButtons[i].Get();
    if (tab == nullptr) continue;
    tab->UnSelect();
    tab->onSelected.Listen(*this, [this](TabButton& selected) { OnTabSelected(selected); });
    // The place in the list, with empty entries counted: if the second of three is empty, the
    // others get 0 and 2.
    tab->index = i;
  }
}

void TabButtonManager::OnTabSelected(TabButton& selected) {
  RaiseOnly(selected);
  OnSelectedChange.Raise(selected.index, true);
}

void TabButtonManager::SelectButton(int index) {
  if (index < 0 || index >= static_cast<int>(listButtons.size())) return;
  TabButton* tab = listButtons[index].Get();
  if (tab == nullptr) return;
  tab->Select(false);
  RaiseOnly(*tab);
}

void TabButtonManager::RaiseOnly(TabButton& selected) {
  selected.UpdateSize(sizeActive);
  for (const Ref<TabButton>& other : listButtons) {
    if (other.Get() == nullptr || other.Get() == &selected) continue;
    other->UnSelect();
    other->UpdateSize(sizeNormal);
  }
}

}  // namespace purrlo::core
