#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace purrlo::gameplay {

// The word of praise that pops up at a cat's mouth when it eats: shown once for a bite, pulsing
// while a long note is eaten. The cats' effects choose its colour and which of the two plays.
// Every tween of the word is known by its label, so that one call cancels them all.
class RandomText : public Component {
 public:
  explicit RandomText(Label& text) : text(text) {}

  // Rises, settles and fades out.
  void ShowThenFadeOut();
  // Pulses until it is hidden or shown again.
  void ZoomAndLoop();
  void Hide();
  // The fade is left to the animations.
  void SetColor(Color color);
  std::string GetRandomWord() const;

  std::vector<std::string> words = {"Delicious!", "Tasty!", "Sweet!", "Yummy!", "Delish!"};
  // How far the word rises, in its parent's units.
  float moveRange = 1;
  float scaleMin = 0.5f;
  float scaleMax = 1.5f;

 private:
  void OnDestroy() override { StopTweens(); }

  void StopTweens();
  void PulseOnce();

  Label& text;
};

// The word and its label, hidden until the first bite. `parent` stands where the word pops up.
RandomText& BuildRandomText(Node& parent);

}  // namespace purrlo::gameplay
