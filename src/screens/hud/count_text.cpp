/*
 * Writes the label from two sides, the count's event and a single reset to 0 that the state
 * changes call for.
 */
#include "screens/hud/count_text.h"

#include "core/states/states_manager.h"

namespace purrlo::screens {

void CountText::Show(int value) {
  if (tmp) tmp->SetText(prefix + std::to_string(value));
}

void CountText::OnActivate() {
  Follow(changed, [this](int value) { Show(value); });
  Follow(core::StatesManager::OnGameStateChanged,
         [this](core::GameState state) { OnGameStateChanged(state); });
}

void CountText::OnFrame() {
  // True once the 0 is written, so later frames keep the event's counts.
  if (isFirstRead) return;
  Show(0);
  isFirstRead = true;
}

void CountText::OnGameStateChanged(core::GameState state) {
  if (state == core::GameState::Home || state == core::GameState::Restart) isFirstRead = false;
}

}  // namespace purrlo::screens
