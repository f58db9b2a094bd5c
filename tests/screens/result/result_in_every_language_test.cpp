/*
 * Takes the result screen through its failed, completed, offered and final states in every
 * language of the settings, and after each step looks for text that overflows its place. Each
 * language gets a game of its own, because the language and the screen size are set before the
 * launch. Within one game the states build on each other, so their order matters.
 */
#include <gmock/gmock.h>

#include "core/settings/setting_manager.h"
#include "driver/visible_nodes.h"
#include "screens/result/result_game.h"
#include "services/localization/localized_text.h"

namespace purrlo::test {
namespace {

// Every word that the result shows fits its place and has its letters, in each of its states,
// whatever the language and the shape of the screen.
class ResultInEveryLanguage : public testing::TestWithParam<Vec2> {};

// The state goes into the message because the same node may be checked several times in one run.
void ExpectAllFits(const char* state) {
  for (const driver::VisibleNode& node : driver::ListVisibleNodes()) {
    EXPECT_FALSE(node.overflows) << state << ": " << node.name << ": " << node.text;
  }
}

TEST_P(ResultInEveryLanguage, ReadsWhole) {
  const std::vector<std::string>& languages = core::SettingManager::Languages();
  for (int language = 0; language < static_cast<int>(languages.size()); ++language) {
    SCOPED_TRACE(languages[language]);
    EngineSetup setup;
    setup.device.SetScreen(GetParam());
    ResultGame result(setup);
    result.Start({.language = language});

    result.Finish(false, 1240, 1);
    ASSERT_TRUE(result.game.WaitUntil([&] { return result.Shows("Replay"); }, 5));
    result.LetItAppear();
    ExpectAllFits("failed");

    // Leaves the first cat one song short, so the completed result shown next earns that last step
    // and comes to offer the cat. ShowCompleted is called directly, which spares a second play.
    ResultGame::EarnAllCatsBut(1);
    result.screen->ShowCompleted();
    result.game.Wait(0.5);
    ExpectAllFits("completed");
    ASSERT_TRUE(result.game.WaitUntil([&] { return result.Shows("Unlock"); }, 6));
    result.LetItAppear();
    ExpectAllFits("offered");
    services::LocalizedText& line =
        *result.Part("SubMessage").GetAllBelow<services::LocalizedText>().front();
    // Puts the line's other texts in place by their keys, instead of playing to the moments that
    // show them. The step gives the new text a frame before it is measured.
    for (const char* key : {"message_progression_suggestion", "progression_item_acquired"}) {
      line.ChangeTranslationKey(key, false);
      result.game.Step();
      ExpectAllFits(key);
    }
    result.screen->ShowCompletedUI();
    result.LetItAppear();
    ExpectAllFits("after the offer");
  }
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, ResultInEveryLanguage,
                         testing::Values(Vec2(540, 960), Vec2(540, 1200), Vec2(768, 1024)));

}  // namespace
}  // namespace purrlo::test
