/*
 * Drives the scene manager through simulated play and checks the lives it takes, the states it
 * moves to, the song progress it reports and the idle actions on the home screen. The fixture
 * hands it food that lands with a chosen note time, so the rules for a miss are tested without
 * playing a chart. Lives and invincible time come from shared static settings, so a test sets them
 * before it starts to play.
 */
#include "gameplay/scene/gameplay_scene_manager.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "gameplay/cats/cat_looks.h"
#include "gameplay/cats/character_animation.h"
#include "gameplay/eating/cat_body_logic_collision.h"
#include "gameplay/world/world_fixture.h"
#include "notes/chart/midi_loader.h"
#include "notes/spawner/last_note_hit_signifier.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::test {
namespace {

using gameplay::GameplaySceneManager;
using notes::GameplaySceneTesterSetting;

class SceneManager : public GameplayScene {
 protected:
  // Lives for the song, from the setting, as a new song would have them.
  void LivesOf(int count) {
    GameplaySceneTesterSetting::SetLifeCount(count);
    // The reset comes after the setting, so that the song starts with the new count.
    Manager().ResetGame();
  }

  // Food of that time reaches the floor.
  void HitFloor(double milliseconds, bool isMarked = false) {
    // The time is the note's own due time, not the clock: nothing waits for it. The index goes up
    // first, so the notes of a test are numbered from 1 and never share an index.
    notes::ShortNote& item = ShortNoteOver(true, 0, Note(++index_, milliseconds));
    // The marker has to be on the item before the hit is reported, as the manager judges the item
    // during that call.
    if (isMarked) item.GetNode().Add<notes::LastNoteHitSignifier>();
    Manager().ObjectHitFloor(item);
  }

  GameState State() const { return states->GAMESTATE(); }

 private:
  int index_ = 0;
};

TEST_F(SceneManager, AMissCostsALifeUnlessItIsDueSoonAfterTheLastOneOrCameWhileMissing) {
  GameplaySceneTesterSetting::SetInvincibleTime(2);
  LivesOf(5);
  Play();

  // A fresh song forgives its first two seconds.
  HitFloor(1500);
  EXPECT_EQ(Manager().CurrentLifes(), 5);
  EXPECT_EQ(State(), GameState::Playing);

  HitFloor(10000);
  EXPECT_EQ(Manager().CurrentLifes(), 4);
  EXPECT_EQ(State(), GameState::Missed);
  // More food lands while the miss plays out.
  HitFloor(20000);
  EXPECT_EQ(Manager().CurrentLifes(), 4);

  ASSERT_TRUE(game.WaitUntil([this] { return State() == GameState::Continue; }, 2.1));
  // Hits count again by now, so the next one can only be forgiven for its note time.
  EXPECT_FALSE(Manager().IsIgnoringNoteHits());
  // The window runs from the miss at 10000 ms: 11999 is 1999 ms later and free, while 12000 is
  // exactly 2 s later and costs a life. The food at 20000 did not restart the window, or 12000
  // would be free too.
  HitFloor(11999);
  EXPECT_EQ(Manager().CurrentLifes(), 4);
  HitFloor(12000);
  EXPECT_EQ(Manager().CurrentLifes(), 3);
}

// With no miss before, in Playing.
struct Forgiveness {
  // In seconds, while noteMs is in milliseconds.
  float invincibleTime;
  double noteMs;
  bool isMarked;
  bool costsALife;
};

class InvincibleTime : public SceneManager, public testing::WithParamInterface<Forgiveness> {};

TEST_P(InvincibleTime, ForgivesTheNotesDueWithinItOfTheSongsStartButNeverTheEndOfTheSong) {
  const Forgiveness& each = GetParam();
  GameplaySceneTesterSetting::SetInvincibleTime(each.invincibleTime);
  LivesOf(5);
  Play();
  HitFloor(each.noteMs, each.isMarked);
  EXPECT_EQ(Manager().CurrentLifes(), each.costsALife ? 4 : 5);
  EXPECT_EQ(State(), each.costsALife ? GameState::Missed : GameState::Playing);
}

// With 0 nothing is forgiven, and with 2 the limit itself, 2000 ms, already costs a life. With 10
// even a note due at 60000 ms is free, so that value is no plain ten-second window; the marked
// note still costs a life under it, at 100 ms.
INSTANTIATE_TEST_SUITE_P(Cases, InvincibleTime,
                         testing::Values(Forgiveness{0, 100, false, true},
                                         Forgiveness{2, 1999, false, false},
                                         Forgiveness{2, 2000, false, true},
                                         Forgiveness{10, 60000, false, false},
                                         Forgiveness{10, 100, true, true}));

// No invincible time is set here, so the test relies on the value in force forgiving neither a
// note at 5000 ms nor one 4 s after a miss.
TEST_F(SceneManager, TheLastLifeLostOffersARevive) {
  LivesOf(2);
  Play();
  HitFloor(5000);
  EXPECT_EQ(State(), GameState::Missed);
  ASSERT_TRUE(game.WaitUntil([this] { return State() == GameState::Continue; }, 2.1));
  Go(GameState::Playing);

  HitFloor(9000);
  EXPECT_EQ(Manager().CurrentLifes(), 0);
  EXPECT_EQ(State(), GameState::ShowRevive);
}

TEST_F(SceneManager, BothHalvesStartTheSongOnlyOnceInputIsArmedAndAPressComes) {
  Go(GameState::Home);
  ASSERT_TRUE(game.WaitUntil([this] { return State() == GameState::ActionPhase; }, 1));
  game.Down(1, OnHalf(true));
  game.Down(2, OnHalf(false));
  game.Step();
  EXPECT_EQ(State(), GameState::ActionPhase);

  // Fingers resting when input is armed start nothing.
  game.Wait(GameplaySceneManager::kArmInputSeconds);
  EXPECT_TRUE(Manager().IsReadyForPlaying());
  EXPECT_EQ(State(), GameState::ActionPhase);
  // One finger stays down throughout, so a single new press is enough to complete the pair.
  game.Up(2);
  game.Step();
  game.Down(2, OnHalf(false));
  game.Step();
  EXPECT_EQ(State(), GameState::Playing);
  EXPECT_TRUE(Manager().IsPlaying());

  // Pressing again while playing asks the state machine for nothing.
  int changes = 0;
  // Listening begins after the change to Playing, which would otherwise be counted.
  Scope counting;
  core::StatesManager::OnGameStateChanged.Listen(counting, [&changes](GameState) { ++changes; });
  game.Up(1);
  game.Step();
  game.Down(1, OnHalf(true));
  game.Step();
  EXPECT_EQ(changes, 0);
}

TEST_F(SceneManager, TheSongsProgressFollowsTheFurthestNoteEatenAndItsLastNoteIsAll) {
  core::NoteList chart;
  for (int i = 0; i < 10; ++i) chart.push_back(Note(i, 1000.0 * (i + 1), 500));
  notes::Purrlo_MidiLoader::OnFinishReadingMidi.Raise(chart);
  const auto eat = [](const core::NoteRef& note) {
    gameplay::CatBodyLogicCollision::OnCatEatANote.Raise(*note);
  };

  // 5500 / 10500 is 52.38 percent, reported as the whole number 52.
  eat(chart[4]);
  // (5000 + 500) of (10000 + 500).
  EXPECT_EQ(Manager().SongProgress(), 52);
  eat(chart[2]);
  // Neither an earlier note nor one with index -1 moves the progress back, and the last eaten note
  // stays the furthest one, index 4, not the latest.
  eat(Note(-1, 0));
  EXPECT_EQ(Manager().SongProgress(), 52);
  EXPECT_EQ(Manager().LastEatenNoteData()->index, 4);
  eat(chart[9]);
  EXPECT_EQ(Manager().SongProgress(), 100);
}

TEST_F(SceneManager, OnTheHomeScreenTheCatsTakeTurnsAtTheirIdleActionsUntilTheSongStarts) {
  const std::vector<std::string>& actions = gameplay::CatLooks::Packaged().animations.idleActions;
  const auto isIdleAction = [&actions](gameplay::GameplayCat& cat) {
    const std::string& body = cat.body.animation.ActiveCharacter().Playing(0).animation;
    return std::ranges::find(actions, body) != actions.end();
  };
  Go(GameState::Home);
  // Slightly past the first action's time, one cat has begun and the other must still be waiting,
  // which a shared timer for both would break.
  game.Wait(GameplaySceneManager::kFirstIdleActionSeconds + 0.05);
  EXPECT_TRUE(isIdleAction(Cat(true)));
  EXPECT_FALSE(isIdleAction(Cat(false)));

  game.Wait(7.5);
  EXPECT_TRUE(isIdleAction(Cat(false)));
}

}  // namespace
}  // namespace purrlo::test
