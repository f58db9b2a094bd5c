/*
 * Listens to each row's click and passes its sound to Select, which marks the rows of that sound.
 */
#include "screens/settings/sfx_audio_settings.h"

namespace purrlo::screens {

SFXAudioSettings::SFXAudioSettings(const std::vector<LoadSFXItemView*>& itemViews) {
  for (LoadSFXItemView* view : itemViews) _itemViews.emplace_back(*view);
}

void SFXAudioSettings::OnCreate() {
  for (const Ref<LoadSFXItemView>& view : _itemViews) {
    if (view) view->OnClickAction.Listen(*this, [this](core::SFX sfx) { Select(sfx); });
  }
}

void SFXAudioSettings::Select(core::SFX sfx) {
  for (const Ref<LoadSFXItemView>& view : _itemViews) {
    // The other rows are told too, so the one marked before loses its mark.
    if (view) view->SetSelected(view->sfx == sfx);
  }
}

}  // namespace purrlo::screens
