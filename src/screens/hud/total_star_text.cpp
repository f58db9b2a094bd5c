/*
 * Shows the star total read on activation and then each value that the static event brings. Every
 * value sets the text first and, on an active node, starts a routine that arranges the number at
 * once and the whole counter a frame later.
 */
#include "screens/hud/total_star_text.h"

#include <cstdlib>

#include "catalogue/scores_manager.h"
#include "engine/ui/layout.h"

namespace purrlo::screens {

void TotalStarText::OnActivate() {
  Follow(onValueUpdate, [this](int value) { SetValue(value); });
  SetValue(catalogue::ScoresManager::GetTotalStar());
}

void TotalStarText::SetValue(int value) {
  if (number) number->SetText(Grouped(value));
  if (GetNode().IsActive()) StartRoutine(Relayout(*this));
}

void TotalStarText::SetEnable(bool isEnabled) {
  if (animatedUI) animatedUI->SetEnabled(isEnabled);
}

std::string TotalStarText::Grouped(int value) {
  // Through the magnitude as a wider type, so that the smallest int has one too.
  const std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before a digit when the digits left, this one included, make whole threes: 1234
    // gets it at i = 1, with 3 left. Without i > 0, 123 would become ",123".
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return value < 0 ? "-" + grouped : grouped;
}

Routine TotalStarText::Relayout(Ref<TotalStarText> counter) {
  if (counter->number) Arranger::ArrangeNow(counter->number->GetNode());
  co_await NextFrame();
  // The counter may be gone after the frame's wait.
  if (!counter) co_return;
  Arranger::ArrangeNow(counter->GetNode());
}

}  // namespace purrlo::screens
