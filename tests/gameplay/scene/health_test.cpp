/*
 * Checks a row of hearts that shows the life count, turns a loss into Missed after a delay, and
 * turns a death into a revival or a failure. The row starts switched off and takes its lives from
 * the setting once it is on. The tests therefore switch it on first, then call it directly and
 * read back the heart images and the game state.
 */
#include "gameplay/scene/health.h"

#include <gmock/gmock.h>

#include "core/game_system.h"
#include "core/states/states_manager.h"
#include "engine/scene/scenes.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::GameState;
using gameplay::Health;
using notes::GameplaySceneTesterSetting;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The old row of hearts in a scene with the state machine, and what each heart shows: "full",
// "lost" or "-" when hidden.
class OldHealth : public testing::Test {
 protected:
  OldHealth() {
    Node& managers = Scenes::Root().AddChild("Managers");
    managers.Add<core::GameSystem>();
    states = &managers.Add<core::StatesManager>();
    GameplaySceneTesterSetting::SetLifeCount(2);
    game.Launch();
  }

  std::vector<std::string> Hearts() const {
    std::vector<std::string> shown;
    for (const char* name : {"HP1", "HP2", "HP3"}) {
      // Each heart is used without a null check, so all three names must exist under the row.
      const Image& heart = *health.GetNode().Find(name)->Get<Image>();
      if (!heart.IsEnabled()) {
        shown.emplace_back("-");
      } else {
        // Any sprite other than the full heart reads as "lost", a wrong one included.
        shown.emplace_back(heart.sprite == Sprite("props/heart_full") ? "full" : "lost");
      }
    }
    return shown;
  }

  void SwitchOn() {
    health.GetNode().SetActive(true);
    game.Step();
  }

  void Play() {
    // A failed ASSERT leaves only this helper; the test that called it carries on.
    ASSERT_TRUE(states->ChangeToHome(false));
    // Home needs this time to move on to ActionPhase, from which play can start.
    game.Wait(0.55);
    states->StartPlaying({});
    ASSERT_EQ(states->GAMESTATE(), GameState::Playing);
  }

  // Declared before the row, so that the engine is up when the row is built into its scene.
  TestEngine game;
  core::StatesManager* states = nullptr;
  Health& health = gameplay::BuildHealth(Scenes::Root());
};

TEST_F(OldHealth, SwitchedOnItShowsTheLivesSettingAndSetsUpAgainAfterHome) {
  game.Step();
  EXPECT_EQ(Health::Instance(), nullptr);
  EXPECT_THAT(game.LogLines(), testing::Not(Contains(HasSubstr("Deprecated file"))));

  SwitchOn();
  EXPECT_EQ(Health::Instance(), &health);
  EXPECT_EQ(health.lives, 2);
  // Lives fill the row from HP3 backwards, so with two of them HP1 is the one hidden.
  EXPECT_THAT(Hearts(), ElementsAre("-", "full", "full"));
  EXPECT_THAT(game.LogLines(), Contains(HasSubstr("Deprecated file Health")));

  GameplaySceneTesterSetting::SetLifeCount(3);
  ASSERT_TRUE(states->ChangeToHome(false));
  game.Step();
  EXPECT_EQ(health.lives, 3);
  EXPECT_THAT(Hearts(), ElementsAre("full", "full", "full"));
}

TEST_F(OldHealth, ALossShowsLostHeartsAndMissesAfterItsTime) {
  SwitchOn();
  Play();
  // The count is lowered by hand, as health() only acts on the lives it finds: with 1 left, two
  // hearts are lost and one stays full.
  health.lives = 1;
  health.health();
  EXPECT_THAT(Hearts(), ElementsAre("lost", "lost", "full"));
  game.Wait(health.timeFromHealthLostToInvokeMissed - 0.1);
  EXPECT_EQ(states->GAMESTATE(), GameState::Playing);
  // The two waits end 0.05 s past the delay, so the pair pins the change to within 0.15 s.
  game.Wait(0.15);
  EXPECT_EQ(states->GAMESTATE(), GameState::Missed);

  // Three lives lose nothing; a count it has no hearts for is only logged.
  health.lives = 3;
  health.health();
  EXPECT_THAT(Hearts(), ElementsAre("full", "full", "full"));
  health.lives = 4;
  health.health();
  EXPECT_THAT(game.LogLines(), Contains(HasSubstr("Should not be here")));
}

TEST_F(OldHealth, ADeathOffersARevivalUntilTheLivesAreReset) {
  SwitchOn();
  Play();
  health.OnSongDeath(0.2f);
  game.Wait(0.25);
  EXPECT_EQ(states->GAMESTATE(), GameState::ShowRevive);

  health.ResetLives();
  // The same call now ends in Failed, so the reset decides the outcome and not the longer delay.
  // Each wait outlasts its delay by 0.05 s.
  health.OnSongDeath(0.5f);
  game.Wait(0.55);
  EXPECT_EQ(states->GAMESTATE(), GameState::Failed);
}

}  // namespace
}  // namespace purrlo::test
