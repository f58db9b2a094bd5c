/*
 * Drives one row of the sound test, where a slot can be given an MP3, reset or played. Loading
 * goes from the file picker to the sound manager and back through a callback, which ends in
 * OnClick, the method that also plays the slot by itself. The status text follows the slot: a file
 * name after a successful load, the default after a reset of this slot or of all audio.
 */
#include "screens/settings/load_sfx_item_view.h"

#include <fmt/core.h>

#include "engine/base/enum_names.h"
#include "engine/desktop/file_picker.h"

namespace purrlo::screens {

using core::GameSystem;
using core::GeneralSFXManager;

LoadSFXItemView::LoadSFXItemView(core::SFX sfx, const Parts& parts)
    : sfx(sfx), varName_(parts.varName), status_(parts.status) {
  for (core::ColorState* state : parts.states) states_.emplace_back(*state);
}

void LoadSFXItemView::OnCreate() {
  if (varName_) varName_->SetText(std::string(NameOf(sfx)));
  if (status_) status_->SetText(kDefaultStatus);
}

void LoadSFXItemView::OnActivate() {
  Follow(GeneralSFXManager::OnAllAudioReset, [this] {
    if (status_) status_->SetText(kDefaultStatus);
  });
}

void LoadSFXItemView::OnLoadClick() {
  FilePicker::Open(*this, FileType::Mp3, [this](const FilePick& pick) {
    if (pick.outcome != FilePick::Outcome::Picked) return;
    // The status names only a file that the slot now plays.
    const auto played = [this, name = pick.file.filename().string()](bool loaded) {
      if (loaded && status_) status_->SetText(name);
      OnClick();
    };
    GeneralSFXManager::PickSound(pick.file, sfx, played);
  });
}

void LoadSFXItemView::OnResetClick() {
  GameSystem::Log(fmt::format("{} reset {}", GeneralSFXManager::logIdentifier, NameOf(sfx)),
                  core::LogLevel::Debug);
  GeneralSFXManager::Reset(sfx);
  if (status_) status_->SetText(kDefaultStatus);
}

void LoadSFXItemView::OnClick() {
  if (GeneralSFXManager* sounds = GeneralSFXManager::Instance()) {
    // Stopping comes first: the other way round it would silence the slot just started.
    sounds->StopAllSounds();
    sounds->PlaySound(sfx);
  }
  OnClickAction.Raise(sfx);
}

void LoadSFXItemView::SetSelected(bool isSelected) {
  for (const Ref<core::ColorState>& state : states_) {
    if (state) state->SetColor(isSelected);
  }
}

}  // namespace purrlo::screens
