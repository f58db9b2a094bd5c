#include "core/controls/button_manager.h"

#include <algorithm>

#include "core/game_system.h"
#include "core/sound/general_sfx_manager.h"
#include "engine/base/enum_names.h"

namespace purrlo::core {

void ButtonManager::Add(ButtonBase& button) {
  buttons_.emplace_back(button);
  if (isSubscribed_) {
    button.OnClick.Listen(*this, [this](ButtonID id) { Accept(id); });
  }
}

void ButtonManager::OnActivate() {
  if (std::exchange(isSubscribed_, true)) return;
  for (const Ref<ButtonBase>& button : buttons_) {
    if (button) button->OnClick.Listen(*this, [this](ButtonID id) { Accept(id); });
  }
}

bool ButtonManager::PublicButtonClicked(ButtonID id) {
  return Accept(id);
}

bool ButtonManager::Accept(ButtonID id) {
  if (isButtonClicked_) return false;
  GameSystem::Log(fmt::format("ID ={} clicked", NameOf(id)), LogLevel::Warning);
  isButtonClicked_ = true;
  OnButtonClicked.Raise(id);
  StartRoutine(Unlock(*this));
  return true;
}

void ButtonManager::ResetClicks() {
  isButtonClicked_ = false;
}

Routine ButtonManager::Unlock(Ref<ButtonManager> manager) {
  co_await RealSeconds(kTimeToResetClick);
  manager->isButtonClicked_ = false;
}

namespace {

// The buttons that open or close a screen of their own play that screen's sound.
struct ScreenSound {
  ButtonID id;
  const char* logText;
  void (*play)();
};
constexpr ScreenSound kScreenSounds[] = {
    {ButtonID::SelectSkins, " shop open", GeneralSFXManager::PlayShopOpen},
    {ButtonID::Building, " building open", GeneralSFXManager::PlayBuildingOpen},
    {ButtonID::Theme, " theme open", GeneralSFXManager::PlayThemeOpen},
    {ButtonID::ShopBack, " shop back", GeneralSFXManager::PlayShopClose},
    {ButtonID::ThemeBack, " theme back", GeneralSFXManager::PlayThemeClose},
    {ButtonID::BuildingBack, " building back", GeneralSFXManager::PlayBuildingClose},
};

}  // namespace

bool ButtonManager::HasScreenSound(ButtonID id) {
  return std::ranges::any_of(kScreenSounds,
                             [id](const ScreenSound& sound) { return sound.id == id; });
}

void ButtonManager::PlayButtonSound(ButtonID id) {
  for (const ScreenSound& sound : kScreenSounds) {
    if (sound.id != id) continue;
    GameSystem::Log(std::string(kLogIdentifier) + sound.logText, LogLevel::Debug);
    sound.play();
  }
}

}  // namespace purrlo::core
