// A player picks each of the ten languages in turn from the language row of the settings: the
// home screen speaks it at once, and still does after a restart.

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <string>

#include "core/settings/setting_manager.h"
#include "driver/play_setup.h"
#include "driver/simulation.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scenes.h"
#include "engine/system/resources.h"
#include "screens/settings/settings_story.h"
#include "services/localization/localization_manager.h"

namespace purrlo::test {
namespace {

using core::GameState;
using core::SettingManager;
using services::LocalizationManager;
using services::LocalizedLanguage;

// The Chinese fonts are fetched, which shows a pop-up for a moment.
constexpr double kFontSeconds = 10;
// What the home screen says to a player who is ready to play.
constexpr const char* kHomeTitleKey = "message_guide_title";

std::string HomeTitleIn(const std::string& language) {
  const nlohmann::json table = nlohmann::json::parse(Resources::Read("text/" + language + ".json"));
  return table.at(kHomeTitleKey).get<std::string>();
}

class LanguageStory : public SettingsStory {
 protected:
  // From the list of the language row, which is pulled up where the language is below its end.
  void Pick(const std::string& language) {
    game.Tap("Language");
    game.Wait(kTransitionSeconds / 2);
    if (!game.IsTappable(language)) {
      const Box list = Scenes::Root().Find("DropdownList")->Rect().OnScreen();
      const Vec2 low = driver::FlipVertically({list.Center().x, list.min.y + list.Size().y / 8});
      const Vec2 high = driver::FlipVertically({list.Center().x, list.max.y - list.Size().y / 8});
      game.Drag(low, high, 0.2);
      game.Wait(kTransitionSeconds);
    }
    ASSERT_TRUE(game.TapWhenShown(language)) << language;
  }

  // The start hint comes in a moment after the home screen is ready.
  bool HomeSays(const std::string& title) {
    return game.WaitUntil([this, &title] { return game.ShownText("Title") == title; },
                          kTransitionSeconds * 3);
  }
};

TEST_F(LanguageStory, EachLanguagePickedIsSpokenAtHomeAndAfterARestart) {
  for (int index = 0; index < services::kLanguageCount; ++index) {
    const auto language = static_cast<LocalizedLanguage>(index);
    const std::string name = services::LanguageName(language);
    SCOPED_TRACE(name);
    OpenSettings();
    Pick(name);
    ASSERT_TRUE(
        game.WaitUntil([language] { return LocalizationManager::GetCurrentLanguage() == language; },
                       kFontSeconds));
    game.Wait(kTransitionSeconds);
    game.Tap("Back");
    ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
    EXPECT_TRUE(HomeSays(HomeTitleIn(name))) << game.ShownText("Title");

    game.Restart();
    ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, kFontSeconds));
    EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), language);
    EXPECT_EQ(SettingManager::GetInt(core::SettingName::Language), index);
    EXPECT_TRUE(HomeSays(HomeTitleIn(name))) << game.ShownText("Title");
  }
}

}  // namespace
}  // namespace purrlo::test
