/*
 * Ties button ids to sounds in one table, which HasScreenSound searches and PlayScreenSound acts
 * on. An id without a row is neither logged nor played.
 */
#include "core/controls/screen_sounds.h"

#include <algorithm>
#include <string>

#include "core/game_system.h"
#include "core/sound/general_sfx_manager.h"

namespace purrlo::core {

namespace {

constexpr const char* kLogIdentifier = "Button Manager";

// The text begins with a space because it is joined straight to kLogIdentifier, as in "Button
// Manager shop open".
struct ScreenSound {
  ButtonID id;
  const char* logText;
  void (*play)();
};
// Keep to one row for an id: the loop in PlayScreenSound does not stop at a match, so a second row
// would sound as well.
constexpr ScreenSound kScreenSounds[] = {
    {ButtonID::SelectSkins, " shop open", GeneralSFXManager::PlayShopOpen},
    {ButtonID::Building, " building open", GeneralSFXManager::PlayBuildingOpen},
    {ButtonID::Theme, " theme open", GeneralSFXManager::PlayThemeOpen},
    {ButtonID::ShopBack, " shop back", GeneralSFXManager::PlayShopClose},
    {ButtonID::ThemeBack, " theme back", GeneralSFXManager::PlayThemeClose},
    {ButtonID::BuildingBack, " building back", GeneralSFXManager::PlayBuildingClose},
};

}  // namespace

bool HasScreenSound(ButtonID id) {
  return std::ranges::any_of(kScreenSounds,
                             [id](const ScreenSound& sound) { return sound.id == id; });
}

void PlayScreenSound(ButtonID id) {
  for (const ScreenSound& sound : kScreenSounds) {
    if (sound.id != id) continue;
    GameSystem::Log(std::string(kLogIdentifier) + sound.logText, LogLevel::Debug);
    sound.play();
  }
}

}  // namespace purrlo::core
