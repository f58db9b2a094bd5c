#pragma once

#include <vector>

#include "core/sound/general_sfx_manager.h"
#include "core/ui/color_state.h"
#include "engine/ui/label.h"

namespace purrlo::screens {

// One slot of the developers' sound test: its name, where its clip comes from, and what loads a
// file of one's own in its place, plays it and puts the game's own clip back.
class LoadSFXItemView : public Component {
 public:
  // What the status reads while the slot plays the game's own clip.
  static constexpr const char* kDefaultStatus = "default";

  struct Parts {
    Label& varName;
    Label& status;
    // The row's look while it is the slot last played, and while it is not.
    std::vector<core::ColorState*> states;
  };

  LoadSFXItemView(core::SFX sfx, const Parts& parts);

  // Asks the system for an MP3; a file that loads is played at once.
  void OnLoadClick();
  void OnResetClick();
  // Plays the slot alone.
  void OnClick();
  void SetSelected(bool isSelected);

  // When the slot has been played, with the slot.
  Event<core::SFX> OnClickAction;
  core::SFX sfx;

 private:
  void OnCreate() override;
  void OnActivate() override;

  Ref<Label> varName_;
  Ref<Label> status_;
  std::vector<Ref<core::ColorState>> states_;
};

}  // namespace purrlo::screens
