#pragma once

#include "engine/base/ref.h"
#include "engine/physics/triggers.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace purrlo::devtools {

// A stopwatch across the way of the long notes: it runs from the moment that a note meets it until
// that note has passed, in game time, so that it stands still in a pause. A note that comes while
// it runs starts it again; the first to leave stops it.
class LongNoteTestBar : public Component {
 public:
  LongNoteTestBar(BoxTrigger& trigger, Label& text) : trigger_(trigger), text_(text) {}

  // Game seconds since a note came, while one is on the bar.
  float TimeSinceCounting() const { return timeSinceCounting; }
  // Where the time shows.
  Label* TextLabel() const { return text_.Get(); }
  void SetTextLabel(Label* label) { text_ = label; }
  bool IsCounting() const { return counting; }

 private:
  void OnActivate() override;
  void OnFrame() override;

  void OnNoteEnter(const Node& other);
  void OnNoteExit(const Node& other);

  BoxTrigger& trigger_;
  Ref<Label> text_;
  float timeSinceCounting = 0;
  bool counting = false;
};

}  // namespace purrlo::devtools
