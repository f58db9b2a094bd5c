#include <gmock/gmock.h>

#include <set>

#include "core/popups/popup_manager.h"
#include "core/settings/setting_manager.h"
#include "core/states/states_manager.h"
#include "driver/visible_nodes.h"
#include "engine/storage/preferences.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::GameState;

// Every word that a pop-up shows is translated, fits its place and has its letters, whatever the
// language and the shape of the screen.
class PopupsInEveryLanguage : public testing::TestWithParam<Vec2> {};

TEST_P(PopupsInEveryLanguage, ReadWholeAndTranslated) {
  const std::vector<std::string>& languages = core::SettingManager::Languages();
  std::set<std::string> questions;
  for (int language = 0; language < static_cast<int>(languages.size()); ++language) {
    SCOPED_TRACE(languages[language]);
    EngineSetup setup;
    setup.device.SetScreen(GetParam());
    TestGame game(setup);
    Preferences::SetInt("Language", language);
    game.Launch();
    ASSERT_TRUE(game.WaitUntil(
        [] {
          const core::StatesManager* states = core::StatesManager::Instance();
          return states != nullptr && states->GAMESTATE() == GameState::ActionPhase;
        },
        10));

    // What the home screen shows, once it has come in, is not the question's.
    game.Wait(1);
    std::set<std::string> before;
    for (const driver::VisibleNode& node : driver::ListVisibleNodes()) before.insert(node.text);
    game.Press(Key::Escape);
    game.Wait(0.5);
    std::vector<std::string> texts;
    for (const driver::VisibleNode& node : driver::ListVisibleNodes()) {
      EXPECT_FALSE(node.overflows) << node.name << ": " << node.text;
      if (!node.text.empty() && !before.contains(node.text) &&
          std::ranges::find(texts, node.text) == texts.end()) {
        texts.push_back(node.text);
      }
    }
    // The question, its message and its two buttons, each in words of its own.
    EXPECT_EQ(texts.size(), 4u);
    if (!texts.empty()) questions.insert(texts.front());

    game.Tap("Cancel");
    game.Wait(0.5);
    core::PopupManager::ShowErrorWithTranslation("title_sorry", "message_ads_not_available");
    game.Wait(0.5);
    for (const driver::VisibleNode& node : driver::ListVisibleNodes()) {
      EXPECT_FALSE(node.overflows) << node.name << ": " << node.text;
    }
  }
  // No language fell back on another's words.
  EXPECT_EQ(questions.size(), languages.size());
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, PopupsInEveryLanguage,
                         testing::Values(Vec2(540, 960), Vec2(540, 1200), Vec2(768, 1024)));

}  // namespace
}  // namespace purrlo::test
