/*
 * Checks when the end-of-song marker may give its signal, by hitting it directly at chosen moments
 * of a play. A miss and the rewind after it take the marker through disarmed and armed again.
 */
#include "notes/spawner/last_note_hit_signifier.h"

#include <gmock/gmock.h>

#include "notes/spawner/spawner_play.h"

namespace purrlo::test {
namespace {

using core::GameState;
using notes::LastNoteHitSignifier;

class EndOfSongSignal : public SpawnerPlay, public testing::Test {
 protected:
  EndOfSongSignal() {
    LastNoteHitSignifier::OnLastNoteHitSignifierComponentHitCat.Listen(listening,
                                                                       [this] { ++signals; });
  }

  LastNoteHitSignifier& marker = Scenes::Root().AddChild("Marker").Add<LastNoteHitSignifier>();
  int signals = 0;
};

TEST_F(EndOfSongSignal, IsGivenOnceAPlayAndOnlyWhileArmed) {
  LoadPackaged("test_metronome");
  Play();
  marker.SignifyHit();
  marker.SignifyHit();
  // The second hit in the same play adds nothing.
  EXPECT_EQ(signals, 1);

  // A miss disarms it; the rewind's end arms it again, and play lets it be given once more.
  game.Wait(0.5);
  ASSERT_TRUE(states->ChangeToMissed());
  marker.SignifyHit();
  EXPECT_EQ(signals, 1);
  ASSERT_TRUE(game.WaitUntil([this] { return states->GAMESTATE() == GameState::Continue; }, 3));
  // Reaching Continue is not enough: the marker stays disarmed while the rewind still runs, and is
  // also cleared of its earlier hit once that ends.
  EXPECT_FALSE(marker.CanEndSong());
  ASSERT_TRUE(game.WaitUntil([this] { return !Player().IsDuringRewind(); }, 3));
  EXPECT_TRUE(marker.CanEndSong());
  EXPECT_FALSE(marker.Hit());
  states->StartPlaying({});
  marker.SignifyHit();
  EXPECT_EQ(signals, 2);
  // The accepted signal puts the song player into its wait for the end.
  EXPECT_TRUE(notes::SongPlayer::IS_WATING_FOR_SONG_END);
}

}  // namespace
}  // namespace purrlo::test
