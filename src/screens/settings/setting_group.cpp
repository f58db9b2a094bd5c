/*
 * Keeps a group header's open state in Preferences, restores it on activation and turns the arrow
 * to match.
 */
#include "screens/settings/setting_group.h"

#include <cmath>

#include "core/sound/sound_manager.h"
#include "engine/storage/preferences.h"

namespace purrlo::screens {

std::string SettingGroup::VisibleKey() const {
  return kVisibleKeyPrefix + (label ? label->Text() : std::string());
}

void SettingGroup::OnActivate() {
  // A group with nothing stored yet starts open, as the fallback is 1.
  if (toggle) toggle->SetOnQuietly(Preferences::GetInt(VisibleKey(), 1) == 1);
  UpdateArrow();
}

void SettingGroup::OnStart() {
  if (toggle) toggle->OnChanged.Listen(*this, [this](bool isOn) { OnToggle(isOn); });
}

void SettingGroup::OnToggle(bool isOn) {
  core::SoundManager::PlayClickSfx();
  Preferences::SetInt(VisibleKey(), isOn ? 1 : 0);
  Preferences::Save();
  OnUpdate.Raise();
  UpdateArrow();
}

void SettingGroup::UpdateArrow() {
  if (!iconArrow) return;
  const Vec2 scale = iconArrow->Scale();
  // Taking the absolute height lets this run repeatedly: an open arrow at -1 gives 1 and goes back
  // to -1.
  const float height = std::abs(scale.y);
  iconArrow->SetScale({scale.x, IsOn() ? -height : height});
}

}  // namespace purrlo::screens
