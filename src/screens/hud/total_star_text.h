#pragma once

#include <string>

#include "core/ui/animated_ui.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/ui/label.h"

namespace purrlo::screens {

// The stars the player has earned in all, as the song screen shows them: a star and the total
// with its thousands set apart, the same in every language.
class TotalStarText : public Component {
 public:
  struct Parts {
    Label& number;
    core::AnimatedUI& animatedUI;
  };

  // A new total to show.
  static inline Event<int> onValueUpdate;

  explicit TotalStarText(const Parts& parts) : number(parts.number), animatedUI(parts.animatedUI) {}

  void SetValue(int value);
  // Hidden at once when false.
  void SetEnable(bool isEnabled);

  // Digits in threes, apart by commas: 1234 is "1,234".
  static std::string Grouped(int value);

 private:
  void OnActivate() override;
  // The number's width changes, and the counter's own after it, so that the star keeps beside it.
  static Routine Relayout(Ref<TotalStarText> counter);

  Ref<Label> number;
  Ref<core::AnimatedUI> animatedUI;
};

}  // namespace purrlo::screens
