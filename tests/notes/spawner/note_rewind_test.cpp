/*
 * Plays generated charts through misses, pauses and endless loops, and checks that each note comes
 * back once and on its beat. The base fixture eats or misses notes as its flags say and records
 * bites and timing errors; the tests compare those with the chart by record identity. Endless
 * tests use the start of each break as their point of measurement, since the next loop is laid out
 * by then.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/settings/setting_manager.h"
#include "notes/spawner/eatable_generator2.h"
#include "notes/spawner/spawner_play.h"

namespace purrlo::test {
namespace {

using core::GameState;
using core::SettingManager;
using core::SettingName;
using testing::Each;
using testing::Pair;
using testing::SizeIs;

class NoteRewind : public SpawnerPlay, public testing::Test {
 protected:
  // Notes every quarter of a second, by turns for the left cat and the right one.
  static driver::ChartWriter Steady(double fromSeconds, double toSeconds) {
    // Both ends are included: from 2 to 8 seconds gives 24 quarters and so 25 notes. A quarter
    // second is 50 ticks, so whole and half seconds land on multiples of 100 and go to lane one,
    // and the rest to lane four.
    driver::ChartWriter chart;
    const int quarters = static_cast<int>((toSeconds - fromSeconds) * 4);
    for (int quarter = 0; quarter <= quarters; ++quarter) {
      const int tick = static_cast<int>((fromSeconds + quarter * 0.25) * kTicksPerSecond);
      chart.Note(tick % 100 == 0 ? kLaneOne : kLaneFour, tick, 10);
    }
    return chart;
  }

  // The pointers own nothing; they serve to tell records apart by address and to read their times.
  std::vector<const core::NoteData*> Chart() const {
    std::vector<const core::NoteData*> notes;
    for (const core::NoteRef& note : Spawner().ValidNotes()) notes.push_back(note.get());
    return notes;
  }

  // The most items that showed one record at once.
  int mostShown = 0;

  // Looks at the shown records at each check of the condition. The peak is kept between calls, so
  // a double seen before a rewind still counts after it.
  bool PlayWatchingDoubles(const std::function<bool()>& isReached, double seconds) {
    return PlayUntil(
        [&] {
          for (const auto& [note, count] : ShownRecords()) mostShown = std::max(mostShown, count);
          return isReached();
        },
        seconds);
  }
};

TEST_F(NoteRewind, AMissTakesEveryNoteBackToWhereTheRewoundClockPutsItLatencyIncluded) {
  SettingManager::SetFloat(SettingName::Latency, 0.1f);
  Load(Steady(2, 8));
  const std::vector<const core::NoteData*> notes = Chart();
  // Nothing is eaten before the miss, so all bites recorded later belong to the replay.
  isEating = false;
  isMissing = true;
  Play();
  ASSERT_TRUE(PlayWatchingDoubles([this] { return states->GAMESTATE() == GameState::Missed; }, 10));
  const float missedAt = Player().GetSongTime();
  ASSERT_TRUE(game.WaitUntil([this] { return states->GAMESTATE() == GameState::Continue; }, 3));
  // The first note is due at 2 s, so at the miss there is a full second of song to go back.
  EXPECT_NEAR(Player().GetSongTime(), missedAt - 1, 0.05);

  // The missed notes come back with the others, and each is eaten once, on its beat.
  isEating = true;
  isMissing = false;
  BackToPlay();
  // One bite for each note and one for the end-of-song marker, which is the last and is taken off
  // before the comparison.
  ASSERT_TRUE(PlayWatchingDoubles([&] { return bites.size() == notes.size() + 1; }, 15));
  std::vector<const core::NoteData*> eaten = Eaten();
  eaten.pop_back();
  EXPECT_EQ(eaten, notes);
  EXPECT_EQ(mostShown, 1);
  EXPECT_LT(worstMs, 2);
}

TEST_F(NoteRewind, AResumeInTheStartDelayKeepsTheNotesAheadByTheDelayStillToRun) {
  Load(Steady(0.5, 3));
  const std::vector<const core::NoteData*> notes = Chart();
  Play();
  // Half of the one-second start delay is used up. The second spent paused below must not use the
  // rest, or the notes would come early.
  game.Wait(0.5);
  ASSERT_TRUE(Player().IsDuringDelay());
  ASSERT_TRUE(states->PauseGame(false));
  game.Wait(1);
  ASSERT_TRUE(states->ChangeToResume());
  states->StartPlaying({});
  ASSERT_TRUE(PlayUntil([&] { return bites.size() == notes.size() + 1; }, 10));
  // The first note, due only half a second into the song, must not be lost over the pause.
  EXPECT_EQ(Eaten().front(), notes.front());
  EXPECT_LT(worstMs, 2);
}

class EndlessRespawn : public NoteRewind {
 protected:
  // Set before a test loads and plays its chart, so that the song's end leads to a break and
  // another loop.
  EndlessRespawn() {
    SettingManager::SetBool(SettingName::TutorialPassed, true);
    SettingManager::SetBool(SettingName::IsEndless, true);
    notes::SongPlayer::OnEndlessModeCoroutineStarted.Listen(listening, [this] { ++loops; });
  }

  // Counts breaks begun, so 3 means that the song and two loops are over and the third break is
  // running.
  int loops = 0;
};

TEST_F(EndlessRespawn, EachLoopPlaysFasterOnTheBeatAndEndsOnItsOwnMarker) {
  Load(Steady(0.5, 10));
  const std::vector<const core::NoteData*> notes = Chart();
  Play();
  ASSERT_TRUE(PlayWatchingDoubles([&] { return loops == 3; }, 60));

  EXPECT_EQ(songEnds, 0);
  EXPECT_LT(worstMs, 2);
  EXPECT_EQ(mostShown, 1);
  // At every pitch a note appears where the travel to the bar begins, and not higher.
  EXPECT_THAT(highestAppearance,
              testing::AllOf(testing::Gt(notes::EatableGenerator2::Y_UPPER_LIMIT - 0.5f),
                             testing::Le(notes::EatableGenerator2::Y_UPPER_LIMIT + 0.5f)));
  // The song and two loops of it, each ended by its own marker.
  std::map<const core::NoteData*, int> timesEaten;
  // Each chart record starts at zero, so a note that was not eaten fails the check, and a record
  // not in the map must be a marker.
  for (const core::NoteData* note : notes) timesEaten[note] = 0;
  int markersEaten = 0;
  for (const core::NoteData* note : Eaten()) {
    if (timesEaten.contains(note)) {
      ++timesEaten[note];
    } else {
      ++markersEaten;
    }
  }
  EXPECT_THAT(timesEaten, Each(Pair(testing::_, 3)));
  EXPECT_EQ(markersEaten, 3);
  // The next loop's first notes are laid out for the break, and nothing of the one before is left.
  const float pitch = Player().CurAudioPitch();
  // What is laid out covers the travel to the bar and the three seconds of the break. Chart time
  // is divided by pitch: at a pitch of 1.25, a note at 5 s is due after 4 s.
  const double reach = Spawner().TimeOffsetToReachSyncBar() + 3;
  const auto laidOut = std::count_if(notes.begin(), notes.end(), [&](const core::NoteData* note) {
    return note->timeSinceMidiPlayed / 1000 / pitch <= reach;
  });
  EXPECT_THAT(Spawner().ActiveNotes(), SizeIs(laidOut));
  EXPECT_THAT(ShownRecords(), SizeIs(laidOut));
  EXPECT_EQ(Spawner().EndSongBar(), nullptr);
}

TEST_F(EndlessRespawn, ALoopThatFitsInTheBreakIsLaidOutWholeWithItsMarker) {
  // This makes nine notes, short enough for the next loop to lie wholly within reach when the
  // break starts.
  Load(Steady(0.5, 2.5));
  const std::vector<const core::NoteData*> notes = Chart();
  Play();
  ASSERT_TRUE(PlayUntil([&] { return loops == 1; }, 20));

  EXPECT_THAT(Spawner().ActiveNotes(), SizeIs(notes.size()));
  // The marker is held apart from the active notes, which is why the size above is the bare note
  // count.
  ASSERT_NE(Spawner().EndSongBar(), nullptr);
  // One second of travel after the last note, at the loop's pitch.
  EXPECT_NEAR(Spawner().EndSongBar()->NoteData()->timeSinceMidiPlayed,
              notes.back()->timeSinceMidiPlayed + 1000 * Player().CurAudioPitch(), 1e-3);
  ASSERT_TRUE(PlayUntil([&] { return loops == 2; }, 20));
  EXPECT_LT(worstMs, 2);
  // Two rounds of nine notes and a marker each make 20 bites; a lost or doubled note would change
  // the sum.
  EXPECT_EQ(bites.size(), 2 * (notes.size() + 1));
}

TEST_F(EndlessRespawn, APauseInTheBreakKeepsTheNotesAheadByTheBreakStillToRun) {
  Load(Steady(0.5, 2.5));
  const std::vector<const core::NoteData*> notes = Chart();
  Play();
  ASSERT_TRUE(PlayUntil([&] { return loops == 1; }, 20));
  // Leaves about 2.5 s of the three-second break. The paused second must not shorten it, and the
  // notes have to wait out the same remainder after the resume.
  game.Wait(0.5);
  ASSERT_TRUE(Player().IsDuringEndlessModeBreak());
  ASSERT_TRUE(states->PauseGame(false));
  game.Wait(1);
  ASSERT_TRUE(states->ChangeToResume());
  states->StartPlaying({});
  ASSERT_TRUE(PlayUntil([&] { return loops == 2; }, 20));
  EXPECT_LT(worstMs, 2);
  EXPECT_EQ(bites.size(), 2 * (notes.size() + 1));
}

}  // namespace
}  // namespace purrlo::test
