#pragma once

#include "engine/scene/component.h"
#include "gameplay/cats/praise_word.h"
#include "gameplay/scene/random_text.h"

namespace purrlo::gameplay {

// The praise word of one cat: its effects drive the word's label through it.
class PraiseWordLabel : public Component, public PraiseWord {
 public:
  explicit PraiseWordLabel(RandomText& text) : text_(text) {}

  void ShowThenFadeOut() override { text_.ShowThenFadeOut(); }
  void ZoomAndLoop() override { text_.ZoomAndLoop(); }
  void Hide() override { text_.Hide(); }
  void SetColor(Color color) override { text_.SetColor(color); }

 private:
  RandomText& text_;
};

}  // namespace purrlo::gameplay
