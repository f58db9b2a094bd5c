/*
 * Checks when the extra hearts booster adds lives, what it outlasts and what ends it. The first
 * fixture drives the states of a gameplay scene with the booster already taken, and the second
 * runs a whole game, where a reload makes the scene again. The tests look at the booster's own
 * flag, the stored setting and the manager's count of lives, which is 3 with the booster's two
 * lives and 1 without.
 */
#include "gameplay/lives/booster_extra_hearts.h"

#include <gmock/gmock.h>

#include <vector>

#include "core/settings/setting_manager.h"
#include "driver/play_setup.h"
#include "gameplay/world/world_fixture.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::test {
namespace {

using core::GameState;
using core::SettingManager;
using core::SettingName;
using gameplay::BoosterExtraHearts;
using gameplay::GameplaySceneManager;
using enum core::GameState;

bool IsSettingOn() {
  return SettingManager::GetBool(SettingName::BoosterExtraHeartActive);
}

// A new player's single life, on the home screen ready to play, with the booster just taken.
class Booster : public GameplayScene {
 protected:
  Booster() {
    notes::GameplaySceneTesterSetting::SetInvincibleTime(0);
    Go(Home);
    Go(ActionPhase);
    // Listens before the activation below, so the count is already 1 when a test body begins.
    BoosterExtraHearts::OnExtraHeartsBoosterActivated.Listen(listening_, [this] { ++activations; });
    Take().ActivateExtraHearts();
  }

  static BoosterExtraHearts& Take() { return *BoosterExtraHearts::Instance(); }
  int Lives() { return Manager().CurrentLifes(); }

  int activations = 0;

 private:
  Scope listening_;
};

TEST_F(Booster, AddsTwoLivesOnceAndRemembersThem) {
  EXPECT_EQ(Lives(), 3);
  EXPECT_TRUE(Take().IsActive());
  EXPECT_TRUE(IsSettingOn());

  // A second activation must change nothing: three lives, not five, and no second event.
  Take().ActivateExtraHearts();
  EXPECT_EQ(Lives(), 3);
  EXPECT_EQ(activations, 1);
}

// One way to go on from ActionPhase. The states are entered in order, and the name becomes part of
// the test's name, so it must be unique and free of spaces.
struct Way {
  const char* name;
  std::vector<GameState> states;
  bool keepsBooster;
};

class LeavingFor : public Booster, public testing::WithParamInterface<Way> {};

TEST_P(LeavingFor, HomeFromAMenuScreenKeepsItAndEveryEndOfASongEndsIt) {
  for (const GameState state : GetParam().states) Go(state);
  EXPECT_EQ(Take().IsActive(), GetParam().keepsBooster);
  EXPECT_EQ(IsSettingOn(), GetParam().keepsBooster);
  // The next song starts with the lives of the setting alone.
  EXPECT_EQ(Lives(), GetParam().keepsBooster ? 3 : 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingFor,
                         testing::Values(Way{"TheSongList", {SelectSong, Home}, true},
                                         Way{"TheShop", {Shop, Home}, true},
                                         Way{"TheSettings", {Settings, Home}, true},
                                         Way{"APause", {Playing, Paused, Home}, false},
                                         Way{"TheSongsEnd", {Playing, Complete}, false},
                                         Way{"AFailure", {Playing, ShowRevive, Failed}, false}),
                         [](const testing::TestParamInfo<Way>& way) { return way.param.name; });

TEST_F(Booster, ARevivedSongGoesOnWithTheSettingsLivesAndKeepsTheBooster) {
  Go(Playing);
  Go(ShowRevive);
  Go(Revive);
  // The two extra lives are not given again on a revive, although the booster stays active.
  EXPECT_EQ(Lives(), 1);
  EXPECT_TRUE(Take().IsActive());
}

// The real game, whose scene is made again after the settings and the tower.
class BoosterInTheGame : public testing::Test {
 protected:
  BoosterInTheGame() {
    driver::PassTheIntroductions();
    ReachActionPhase();
  }

  // Kept apart from the constructor because ASSERT needs a function that returns void and cannot
  // stand in a constructor.
  void ReachActionPhase() {
    ASSERT_TRUE(driver::WaitForState(game, ActionPhase, 10));
    // Past the lock of the change.
    game.Wait(core::StatesManager::kStateLockedSeconds);
  }

  // Looked up on each call, because the scene is made again in the middle of a test and a stored
  // pointer could belong to the old one.
  static GameplaySceneManager& Manager() { return *GameplaySceneManager::Instance(); }
  static core::StatesManager& States() { return *core::StatesManager::Instance(); }

  TestGame game;
};

TEST_F(BoosterInTheGame, OutlivesTheSceneMadeAgainButNotARestartOrAPauseForHome) {
  BoosterExtraHearts::Instance()->ActivateExtraHearts();
  States().ReloadScene();
  ReachActionPhase();
  EXPECT_TRUE(BoosterExtraHearts::Instance()->IsActive());
  EXPECT_EQ(Manager().CurrentLifes(), 3);

  game.Restart();
  ReachActionPhase();
  // The restart ends what the reload above left alone: the flag, the setting and the two extra
  // lives all go.
  EXPECT_FALSE(BoosterExtraHearts::Instance()->IsActive());
  EXPECT_FALSE(IsSettingOn());
  EXPECT_EQ(Manager().CurrentLifes(), 1);

  BoosterExtraHearts::Instance()->ActivateExtraHearts();
  States().StartPlaying({});
  // Each change of state locks the next one for a while, so without these waits the pause or the
  // way home could be refused.
  game.Wait(core::StatesManager::kStateLockedSeconds);
  ASSERT_TRUE(States().PauseGame(false));
  game.Wait(core::StatesManager::kStateLockedSeconds);
  ASSERT_TRUE(States().ChangeToHome(true));
  EXPECT_FALSE(BoosterExtraHearts::Instance()->IsActive());
  EXPECT_EQ(Manager().CurrentLifes(), 1);
}

}  // namespace
}  // namespace purrlo::test
