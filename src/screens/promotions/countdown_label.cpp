#include "screens/promotions/countdown_label.h"

namespace purrlo::screens {
namespace {

constexpr std::string_view kPlaceholder = "{0}";

}  // namespace

void CountdownLabel::SetNumber(int number) {
  number_ = number;
  UpdateLocalization();
}

// A plain replacement: a translation with stray braces must not stop the countdown.
void CountdownLabel::UpdateTranslation(const std::string* translation) {
  std::string text = translation != nullptr ? *translation : fallbackText;
  if (const std::size_t at = text.find(kPlaceholder); at != std::string::npos) {
    text.replace(at, kPlaceholder.size(), std::to_string(number_));
  }
  GetLabel().SetText(std::move(text));
}

}  // namespace purrlo::screens
