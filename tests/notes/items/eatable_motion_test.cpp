/*
 * Checks how notes and their container move against the song clock. Play() starts the metronome
 * song; the tests then hang notes by hand, let frames or seconds pass, and compare world heights
 * with ExpectedY or read what the fixture's listeners gathered in atFloor and released.
 * EatableMove::resync_count is static and is not reset here, so tests compare it with a reading of
 * their own taken earlier.
 */
#include <gmock/gmock.h>

#include "core/settings/setting_manager.h"
#include "engine/system/time.h"
#include "falling_food.h"
#include "notes/spawner/bonus_items.h"

namespace purrlo::test {
namespace {

using core::GameState;
using notes::EatableCollection;
using notes::EatableMove;
using notes::ShortNote;
using testing::FloatNear;

constexpr float kNoteSpeed = 6.5f;

TEST_F(FallingFood, AMissedNoteLeavesTheBarAtTwiceTheNoteSpeedAndGathersSpeedUntilTheFloor) {
  Play();
  ShortNote& note = TakeShort(Note(0, 60000), {0, kSyncBarY});
  game.Step();
  note.IncreaseMove();
  const float before = note.GetNode().WorldPosition().y;
  game.Step();
  // Two movements add up: 6.5 from the container and 6.5 from the note itself make about 13 units
  // a second. The wide tolerance leaves room for the acceleration.
  const float perSecond = (before - note.GetNode().WorldPosition().y) / Time::Delta();
  // Its own speed grows from the first frame on.
  EXPECT_THAT(perSecond, FloatNear(2 * kNoteSpeed, 4));

  // A miss stops the container, but not what already falls fast.
  ASSERT_TRUE(states->ChangeToMissed());
  game.Wait(0.1f);
  EXPECT_THAT(note.Move()->MoveFastSpeed(),
              FloatNear(kNoteSpeed + EatableMove::kAcceleratorPerSettingStep * 4 * 0.1f, 4));
  game.Wait(0.5f);
  EXPECT_THAT(atFloor, testing::ElementsAre(&note));
}

// The clock the container keeps to, however its frames come.
struct Hitch {
  const char* name;
  double driftPercent;
  double stallSeconds;
};

class ClockKeeping : public FallingFood, public testing::WithParamInterface<Hitch> {
 protected:
  // GetParam is static, so it can be read here before the WithParamInterface base is built.
  // Drifting is static because the fixture does not exist yet either.
  ClockKeeping() : FallingFood(Drifting(GetParam().driftPercent)) {}

  static EngineSetup Drifting(double percent) {
    EngineSetup setup;
    setup.audio.driftPercent = percent;
    return setup;
  }
};

TEST_P(ClockKeeping, NotesStayWhereTheSongClockPutsThem) {
  Play();
  const core::NoteRef note = Note(0, 30000);
  ShortNote& item = SpawnShort(note);
  game.Wait(5);
  // Left uncorrected, a stall of 0.25 s would put the note 0.25 * 6.5 = 1.6 units off, and a drift
  // of 2.5 percent over 5.5 s about 0.9. The check below allows 0.013.
  game.Stall(GetParam().stallSeconds);
  game.Wait(0.5);
  // Within two milliseconds of travel, half a second after a hitch.
  EXPECT_THAT(item.GetNode().WorldPosition().y, FloatNear(ExpectedY(*note), 0.002f * kNoteSpeed));
}

INSTANTIATE_TEST_SUITE_P(FallingFood, ClockKeeping,
                         testing::Values(Hitch{"Steady", 0, 0}, Hitch{"Stall", 0, 0.25},
                                         Hitch{"FastDevice", 2.5, 0}),
                         [](const auto& hitch) { return std::string(hitch.param.name); });

TEST_F(FallingFood, ARewindAndAResyncAimAtTheSpawnHeightLatencyIncluded) {
  core::SettingManager::SetFloat(core::SettingName::Latency, 0.2f);
  Play();
  ChangeState(GameState::Paused);
  const core::NoteRef note = Note(0, 30000);
  ShortNote& item = TakeShort(note, {0, 0});
  game.Step();
  item.Move()->StartRewinding(0.5f, 20, kSyncBarY, kNoteSpeed, 0);
  // The wait outlasts the 0.5 s rewind, so the note has reached its target: (30 - 20 + 0.2) * 6.5
  // - 1 = 65.3. Without the latency it would be 64.
  game.Wait(0.6);
  EXPECT_THAT(item.GetNode().WorldPosition().y,
              FloatNear((30 - 20 + 0.2f) * kNoteSpeed + kSyncBarY, 0.001f));

  const float counted = EatableMove::resync_count;
  item.GetNode().SetWorldPosition({0, ExpectedY(*note)});
  item.Move()->ForceResync();
  EXPECT_EQ(EatableMove::resync_count, counted) << "where it should be";
  item.GetNode().SetWorldPosition({0, ExpectedY(*note) + 0.5f});
  item.Move()->ForceResync();
  EXPECT_EQ(EatableMove::resync_count, counted + 1);
  EXPECT_TRUE(item.Move()->AlreadySyncedOnce());
}

TEST_F(FallingFood, ANoteWaitingInItsPoolIsNeverCountedAsResynced) {
  Play();
  // The note goes back at once, so the second of play that follows finds it in the pool, where its
  // height has nothing to do with the song clock and must not pass for a lag.
  TakeShort(Note(0, 30000), {0, 5}).TryRelease();
  const float counted = EatableMove::resync_count;
  game.Wait(1);
  EXPECT_EQ(EatableMove::resync_count, counted);
}

TEST_F(FallingFood, ARestartReleasesEveryItemAndTellsTheSpawnerOnceATenthOfASecondLater) {
  int resets = 0;
  EatableCollection::OnFinishReset.Listen(listening, [&resets] { ++resets; });
  Play();
  TakeShort(Note(0, 30000), {0, 5});
  TakeShort(Note(1, 31000), {1, 6});
  game.Wait(0.5);
  // The container has to have moved first, or the check for (0, 0) after the restart would hold
  // without any reset.
  ASSERT_LT(engine->collection.GetNode().WorldPosition().y, 0);
  ChangeState(GameState::Complete);
  resets = 0;
  ChangeState(GameState::Restart);
  EXPECT_EQ(engine->collection.GetNode().Position(), Vec2(0, 0));
  EXPECT_THAT(released, testing::UnorderedElementsAre(0, 1));
  EXPECT_TRUE(engine->collection.GetNode().Children().empty());
  game.Wait(0.05);
  EXPECT_EQ(resets, 0);
  game.Wait(0.1);
  EXPECT_EQ(resets, 1);
}

// A pattern of coins that tells how it was faded.
class FadedPattern : public notes::CoinPatternFace {
 public:
  void Enable() override { fades.push_back(true); }
  void Disable() override { fades.push_back(false); }
  void UpdateLanePositionX(float, float, float, float) override {}
  Vec2 GetLastCoinWorldPosition() const override { return {}; }

  std::vector<bool> fades;
};

TEST_F(FallingFood, TheCoinsInTheContainerFadeOutOnAPauseAndInAgainAsPlayGoesOn) {
  Play();
  // The pattern joins after Play(), so its list starts with the pause. Resume and Playing each
  // call Enable, so a pattern must cope with being enabled twice in a row.
  auto& pattern = engine->collection.GetNode().AddChild("Coins").Add<FadedPattern>();
  ChangeState(GameState::Paused);
  ChangeState(GameState::Resume);
  ChangeState(GameState::Playing);
  EXPECT_THAT(pattern.fades, testing::ElementsAre(false, true, true));
}

}  // namespace
}  // namespace purrlo::test
