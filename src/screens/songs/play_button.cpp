/*
 * Keeps a button's word, icon and colour in step with whether its song can be played; both setters
 * go through ShowState, which updates the visuals and returns the answer that picks the word.
 */
#include "screens/songs/play_button.h"

#include "catalogue/song_manager.h"

namespace purrlo::screens {

PlayButton::PlayButton(const Parts& parts)
    : label_(parts.label),
      iconPlay_(parts.iconPlay),
      iconVideo_(parts.iconVideo),
      playColor_(parts.playColor),
      unlockColor_(parts.unlockColor) {
  // Without a face the Ref stays empty, and ShowState leaves the colour alone.
  if (parts.face != nullptr) face_ = *parts.face;
}

void PlayButton::SetData(const core::SongInfo& song) {
  label_->SetTextLocalized(ShowState(song) ? "Play" : "Unlock");
}

void PlayButton::SetDataLocalization(const core::SongInfo& song) {
  label_->ChangeTranslationKey(ShowState(song) ? kPlayKey : kUnlockKey, false);
}

bool PlayButton::ShowState(const core::SongInfo& song) {
  const bool isPlayable = catalogue::SongManager::IsPlayable(song);
  iconPlay_->SetActive(isPlayable);
  iconVideo_->SetActive(!isPlayable);
  if (face_) face_->color = isPlayable ? playColor_ : unlockColor_;
  return isPlayable;
}

}  // namespace purrlo::screens
