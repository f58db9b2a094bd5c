#include "notes/spawner/eatable_generator2.h"

#include <gmock/gmock.h>

#include "notes/items/long_note.h"
#include "notes/items/short_note.h"
#include "notes/spawner/spawner_play.h"

namespace purrlo::test {
namespace {

struct Clock {
  const char* song;
  int framesPerSecond;
  double driftPercent;
};

class OnTheBeat : public SpawnerPlay, public testing::TestWithParam<Clock> {
 protected:
  OnTheBeat() : SpawnerPlay(GetParam().framesPerSecond, GetParam().driftPercent) {}
};

TEST_P(OnTheBeat, EveryNoteStandsWhereTheClockPutsItAndIsEatenOnce) {
  LoadPackaged(GetParam().song);
  const core::NoteList notes = Spawner().ValidNotes();
  ASSERT_GT(notes.size(), 10u);
  Play();
  ASSERT_TRUE(PlayUntil([this] { return songEnds == 1; }, 90));

  EXPECT_GT(samplesTaken, 1000);
  EXPECT_LT(worstMs, 2);
  std::vector<const core::NoteData*> expected;
  for (const core::NoteRef& note : notes) expected.push_back(note.get());
  std::vector<const core::NoteData*> eaten = Eaten();
  ASSERT_EQ(eaten.size(), expected.size() + 1) << "every note and the end-of-song marker";
  eaten.pop_back();
  EXPECT_EQ(eaten, expected);
  const double frame = 1.0 / GetParam().framesPerSecond;
  for (const Arrival& bite : bites) EXPECT_NEAR(bite.at, bite.due, frame + 0.01);
  // The song's end clears what was still in play.
  EXPECT_TRUE(Spawner().ActiveNotes().empty());
  EXPECT_TRUE(ShownRecords().empty());
}

INSTANTIATE_TEST_SUITE_P(
    FramesAndDrift, OnTheBeat,
    testing::Values(Clock{"test_metronome", 30, 0}, Clock{"test_metronome", 60, 0},
                    Clock{"test_metronome", 120, 0}, Clock{"test_metronome", 60, 2.5},
                    Clock{"test_long_notes", 60, 0}),
    [](const testing::TestParamInfo<Clock>& clock) {
      return fmt::format("{}At{}Fps{}", clock.param.song, clock.param.framesPerSecond,
                         clock.param.driftPercent > 0 ? "WithDrift" : "");
    });

class Spawning : public SpawnerPlay, public testing::Test {
 protected:
  Spawning() { isEating = false; }

  // The item in play that shows the note at `index` among the chart's valid ones.
  notes::EatableObject* Shown(int index) const {
    const core::NoteData* note = Spawner().ValidNotes().at(index).get();
    for (notes::EatableObject* item : Spawner().ActiveNotes()) {
      if (item->NoteData().get() == note) return item;
    }
    return nullptr;
  }
};

TEST_F(Spawning, EachKindOfNoteComesFromItsOwnPoolAndFallsInItsLane) {
  struct Case {
    const char* kind;
    bool isLong;
    bool isHeavy;
    float x;
  };
  // The mini notes' window is open from 0.5 s to 1.5 s.
  driver::ChartWriter chart;
  chart.Note(kMiniSignal, 100, 200)
      .Note(kLaneOne, 200, 10)            // a short note
      .Note(kLaneTwo, 220, 10, kHeavy)    // a heavy mini note
      .Note(kLaneThree, 400, 10, kHeavy)  // a heavy note
      .Note(kLaneFour, 420, 60)           // a long note
      .Note(97, 440, 60)                  // a long note with a special effect,
      .Note(kSpecialSignal, 440, 10)      // which it starts with
      .Note(100, 460, 10);                // the half lane on the left
  Load(chart);
  const Case cases[] = {
      {"short", false, false, -3.45f},      {"heavy mini", false, false, -1.55f},
      {"heavy", false, true, 1.55f},        {"long", true, false, 3.45f},
      {"long special", false, false, 2.5f}, {"half lane", false, false, -2.5f},
  };
  ASSERT_EQ(Spawner().ValidNotes().size(), std::size(cases));
  Play();
  game.Step();
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    SCOPED_TRACE(cases[i].kind);
    notes::EatableObject* item = Shown(i);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->IsLong(), cases[i].isLong);
    const auto* shortNote = dynamic_cast<const notes::ShortNote*>(item);
    EXPECT_EQ(shortNote != nullptr && shortNote->IsHeavy(), cases[i].isHeavy);
    EXPECT_NEAR(item->GetNode().WorldPosition().x, cases[i].x, 1e-4f);
  }
}

TEST_F(Spawning, ANoteAppearsAsItsTimeComesWithinReachAndOneWhoseTimeHasGoneByNever) {
  driver::ChartWriter chart;
  chart.Note(kLaneOne, 10 * kTicksPerSecond, 10)
      .Note(kLaneTwo, 16 * kTicksPerSecond, 10)
      .Note(kLaneThree, 22 * kTicksPerSecond, 10);
  Load(chart);
  Play();
  const double reach = Spawner().TimeOffsetToReachSyncBar();
  ASSERT_NEAR(reach, (30 + 1) / 6.5, 1e-4);

  // Not a frame before its hit time is within the travel from the top.
  double before = 0;
  ASSERT_TRUE(game.WaitUntil(
      [&] {
        if (Shown(0) != nullptr) return true;
        before = Player().GetSongTime();
        return false;
      },
      20));
  EXPECT_LE(before + reach, 10);
  EXPECT_GE(Player().GetSongTime() + reach, 10);

  // A hitch longer than the whole travel skips the note whose time went by in it, and no other.
  ASSERT_TRUE(game.WaitUntil([&] { return Player().GetSongTime() > 10.5; }, 20));
  ASSERT_EQ(Shown(1), nullptr);
  game.Stall(6);
  ASSERT_GT(Player().GetSongTime(), 16);
  game.Wait(3);
  EXPECT_EQ(Shown(1), nullptr);
  EXPECT_NE(Shown(2), nullptr);
  EXPECT_EQ(Spawner().NextNoteIndexToSpawn(), 3);
}

TEST_F(Spawning, AHitchOverTheLastNoteStillLetsTheSongEnd) {
  driver::ChartWriter chart;
  chart.Note(kLaneOne, 2 * kTicksPerSecond, 10).Note(kLaneFour, 10 * kTicksPerSecond, 10);
  Load(chart);
  isEating = true;
  Play();
  ASSERT_TRUE(game.WaitUntil([&] { return Player().GetSongTime() > 4.5; }, 10));
  game.Stall(6);
  ASSERT_TRUE(PlayUntil([this] { return songEnds == 1; }, 10));
  EXPECT_THAT(bites, testing::SizeIs(2)) << "the first note and the marker";
}

}  // namespace
}  // namespace purrlo::test
