#pragma once

#include "screens/hud/count_text.h"

namespace purrlo::screens {

// The score of the song being played, in the HUD.
class ScoreText : public CountText {
 public:
  explicit ScoreText(Label& tmp);

  // The score as it stands now.
  void ForceRead();
};

}  // namespace purrlo::screens
