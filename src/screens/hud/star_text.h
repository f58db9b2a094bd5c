#pragma once

#include "screens/hud/count_text.h"

namespace purrlo::screens {

// The stars eaten in the song being played, as "Star: " and their count.
class StarText : public CountText {
 public:
  explicit StarText(Label& tmp);

  // The count as it stands now.
  void ForceRead();
};

}  // namespace purrlo::screens
