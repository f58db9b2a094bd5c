#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace purrlo::devtools {

// The developers' song clock: the time played so far, in minutes, seconds and hundredths. It is
// not seen during the start delay, while the time is still negative.
class SongTimeMonitor : public Component {
 public:
  explicit SongTimeMonitor(Label& text) : text(text) {}

  // "mm:ss:cc", fractions dropped; past 99 minutes the minutes take three digits.
  static std::string Format(float playedTime);
  void OnSongPlaying(float playedTime);

 private:
  void OnActivate() override;

  Label& text;
};

}  // namespace purrlo::devtools
