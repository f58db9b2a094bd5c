#pragma once

#include <string>

#include "core/states/game_state.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace purrlo::screens {

// A label of one of the running counts of the song, after a prefix. It follows every change of the
// count, and shows 0 in the first frame after it is made, after Home and after Restart, so that a
// new play never shows the last one's count.
class CountText : public Component {
 protected:
  CountText(Label& tmp, std::string prefix, Event<int>& changed)
      : tmp(tmp), prefix(std::move(prefix)), changed(changed) {}

  void Show(int value);

 private:
  void OnActivate() override;
  void OnFrame() override;
  void OnGameStateChanged(core::GameState state);

  Ref<Label> tmp;
  std::string prefix;
  Event<int>& changed;
  bool isFirstRead = false;
};

}  // namespace purrlo::screens
