#pragma once

#include <vector>

#include "screens/settings/load_sfx_item_view.h"

namespace purrlo::screens {

// The developers' sound test: a row for each sound slot of the menus, of which the one played
// last stands out.
class SFXAudioSettings : public Component {
 public:
  explicit SFXAudioSettings(const std::vector<LoadSFXItemView*>& itemViews);

  void Select(core::SFX sfx);

 private:
  void OnCreate() override;

  std::vector<Ref<LoadSFXItemView>> _itemViews;
};

}  // namespace purrlo::screens
