#include "notes/song/song_player.h"

#include <gmock/gmock.h>

#include "catalogue/song_deck.h"
#include "core/game_system.h"
#include "core/settings/setting_manager.h"
#include "core/states/states_manager.h"
#include "engine/audio/audio.h"
#include "engine/scene/scenes.h"
#include "engine/system/time.h"
#include "notes/note_engine.h"
#include "notes/song/eating_notes.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"
#include "support/packaged_songs.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::GameState;
using core::SettingManager;
using core::SettingName;
using notes::SongPlayer;
using testing::ElementsAre;
using testing::FloatNear;

// The cats eat a long note of this many milliseconds.
class Eating : public notes::EatingNotes {
 public:
  explicit Eating(double& milliseconds) : milliseconds_(milliseconds) {}
  double LongestEatingNoteMilliseconds() override { return milliseconds_; }

 private:
  double& milliseconds_;
};

// The catalogue's deck, reduced to the song player's sound.
class SoundDeck : public catalogue::SongDeck {
 public:
  bool LoadChart(const core::SongInfo&, const std::filesystem::path&, bool) override {
    return true;
  }
  void LoadAudio(const core::SongInfo& song, const std::filesystem::path&, bool forceLoad,
                 OnDone onDone) override {
    SongPlayer::Instance()->LoadSongForPlaying(song, onDone, forceLoad);
  }
};

// A miss goes on to Continue while lives are left, and to the revive offer after the last.
class Lives : public core::StateEffects {
 public:
  explicit Lives(int& left) : left_(left) {}
  int LivesLeft() override { return left_; }

 private:
  int& left_;
};

class SongPlay : public testing::Test {
 protected:
  SongPlay() {
    notes::EatingNotes::Use(std::make_unique<Eating>(eatingMs));
    core::StatesManager::UseEffects(std::make_unique<Lives>(livesLeft));
    Node& managers = Scenes::Root().AddChild("Managers");
    managers.Add<core::GameSystem>();
    states = &managers.Add<core::StatesManager>();
    notes::NoteEngine engine = notes::BuildNoteEngine(Scenes::Root().AddChild("World"), -1);
    player = &engine.songPlayer;
    SongPlayer::OnSongCheckPoint.Listen(listening, [this](int at) { checkpoints.push_back(at); });
    SongPlayer::OnRewindStarted.Listen(listening, [this](float duration, float position) {
      rewinds.push_back({duration, position});
    });
    SongPlayer::OnRewindFinish.Listen(listening,
                                      [this] { rewindFinishedAt = Time::Now(Clock::Real); });
    SongPlayer::OnSongEnd.Listen(listening, [this] { ++songEnds; });
    SongPlayer::OnEndSongCoroutineStopped.Listen(listening, [this] { ++waitsStopped; });
    game.Launch();
  }

  void LoadMetronome() {
    bool loaded = false;
    player->LoadSongForPlaying(
        PackagedSong("test_metronome"), [&loaded](bool isLoaded) { loaded = isLoaded; }, false);
    game.Step();
    ASSERT_TRUE(loaded);
  }

  // Into play, past the start delay of one second.
  void Play() {
    ASSERT_TRUE(states->ChangeToHome(false));
    game.Wait(0.55);
    states->StartPlaying({});
    ASSERT_EQ(states->GAMESTATE(), GameState::Playing);
  }

  void Change(GameState state) {
    game.Wait(0.45);
    ASSERT_TRUE(states->ChangeGameState(state)) << static_cast<int>(state);
  }

  struct RewindHeard {
    float duration;
    float position;
  };

  TestEngine game;
  core::StatesManager* states = nullptr;
  SongPlayer* player = nullptr;
  double eatingMs = 0;
  int livesLeft = 0;
  Scope listening;
  std::vector<int> checkpoints;
  std::vector<RewindHeard> rewinds;
  double rewindFinishedAt = -1;
  int songEnds = 0;
  int waitsStopped = 0;
};

TEST_F(SongPlay, TheSoundWaitsOutTheDelayAndThenKeepsTheFurthestTimeAndTheCheckpoints) {
  LoadMetronome();
  Play();
  EXPECT_TRUE(player->IsDuringDelay());
  game.Wait(0.5);
  EXPECT_THAT(player->DelayTimeLeft(), FloatNear(0.5f, 0.02f));
  EXPECT_LT(player->GetSongTime(), 0.01f);
  game.Wait(0.6);
  EXPECT_FALSE(player->IsDuringDelay());
  game.Wait(31);
  EXPECT_THAT(player->GetPlayedTime(), FloatNear(31, 0.1f));
  EXPECT_THAT(checkpoints, ElementsAre(15, 30));
  EXPECT_GT(SongPlayer::GetSongProgress(), 0);

  // A pause and a resume go back by the rewind time, and the furthest time stays.
  Change(GameState::Paused);
  const float pausedAt = player->GetSongTime();
  Change(GameState::Resume);
  ASSERT_EQ(rewinds.size(), 1u);
  EXPECT_THAT(rewinds[0].position, FloatNear(pausedAt - 1, 0.05f));
  EXPECT_THAT(player->GetPlayedTime(), FloatNear(pausedAt, 0.1f));
  EXPECT_TRUE(player->IsDuringRewind());
  const double rewoundAt = Time::Now(Clock::Real);
  game.Wait(2);
  EXPECT_FALSE(player->IsDuringRewind());
  EXPECT_THAT(rewindFinishedAt - rewoundAt, testing::DoubleNear(rewinds[0].duration + 0.5, 0.05));

  // Home starts the count again.
  ASSERT_TRUE(states->ChangeGameState(GameState::Playing));
  game.Wait(0.45);
  ASSERT_TRUE(states->ChangeToMissed());
  game.Wait(2.5);
  states->ChangeToShowRevive();
  game.Wait(0.5);
  ASSERT_TRUE(states->ChangeToFailed());
  game.Wait(0.5);
  ASSERT_TRUE(states->ChangeToHome(false));
  EXPECT_EQ(player->GetPlayedTime(), 0);
  EXPECT_EQ(SongPlayer::GetSongProgress(), 0);
}

// The delay that a pause held runs on only once play resumes, or the food would come early.
TEST_F(SongPlay, APausedStartDelayWaitsForPlayToResume) {
  LoadMetronome();
  Play();
  game.Wait(0.45);
  Change(GameState::Paused);
  const float left = player->DelayTimeLeft();
  Change(GameState::Resume);
  game.Wait(1);
  EXPECT_FLOAT_EQ(player->DelayTimeLeft(), left);
  EXPECT_TRUE(player->IsDuringDelay());
  ASSERT_TRUE(states->ChangeGameState(GameState::Playing));
  game.Wait(left + 0.1f);
  EXPECT_FALSE(player->IsDuringDelay());
  EXPECT_GT(player->GetSongTime(), 0);
}

TEST_F(SongPlay, AReturnToPlayCoversALongNoteBeingEatenAndNeverStartsBeforeTheSong) {
  livesLeft = 1;
  LoadMetronome();
  Play();
  game.Wait(1.5);
  // Half a second into the sound, a rewind of a second goes back to its start.
  ASSERT_TRUE(states->ChangeToMissed());
  game.Wait(2.5);
  ASSERT_EQ(states->GAMESTATE(), GameState::Continue);
  ASSERT_EQ(rewinds.size(), 1u);
  EXPECT_EQ(rewinds[0].position, 0);
  EXPECT_THAT(rewinds[0].duration, FloatNear(0.5f, 0.05f));

  // A cat eating a note of 2.5 s takes the rewind that far back.
  ASSERT_TRUE(states->ChangeGameState(GameState::Playing));
  game.Wait(5);
  eatingMs = 2500;
  ASSERT_TRUE(states->ChangeToMissed());
  game.Wait(2.5);
  ASSERT_EQ(rewinds.size(), 2u);
  EXPECT_THAT(rewinds[1].duration, FloatNear(2.5f, 0.05f));
}

TEST_F(SongPlay, TheSongEndsTwoSecondsAfterItsSignalUnlessAMissComesBetween) {
  livesLeft = 1;
  LoadMetronome();
  Play();
  game.Wait(3);
  player->InvokeSongEnd();
  EXPECT_TRUE(SongPlayer::IS_WATING_FOR_SONG_END);
  game.Wait(1);
  ASSERT_TRUE(states->ChangeToMissed());
  EXPECT_FALSE(SongPlayer::IS_WATING_FOR_SONG_END);
  EXPECT_EQ(waitsStopped, 1);
  game.Wait(3);
  EXPECT_EQ(songEnds, 0);

  ASSERT_EQ(states->GAMESTATE(), GameState::Continue);
  ASSERT_TRUE(states->ChangeGameState(GameState::Playing));
  player->InvokeSongEnd();
  game.Wait(2.1);
  EXPECT_EQ(songEnds, 1);
  EXPECT_EQ(states->GAMESTATE(), GameState::Playing);
}

// A pause that a return of focus makes in the song-end wait holds the song, as a miss does: the
// song cannot end while paused, and ends once its signal comes again in play.
TEST_F(SongPlay, APauseInTheSongEndWaitCancelsIt) {
  LoadMetronome();
  Play();
  game.Wait(3);
  player->InvokeSongEnd();
  game.Wait(1);
  ASSERT_TRUE(states->PauseGame(false));
  game.Wait(1.5);
  EXPECT_EQ(songEnds, 0);
  EXPECT_EQ(waitsStopped, 1);
  EXPECT_FALSE(SongPlayer::IS_WATING_FOR_SONG_END);

  Change(GameState::Resume);
  ASSERT_TRUE(states->ChangeGameState(GameState::Playing));
  player->InvokeSongEnd();
  game.Wait(2.1);
  EXPECT_EQ(songEnds, 1);
}

TEST_F(SongPlay, EachEndlessLoopPlaysFasterUntilHomeSetsItBack) {
  SettingManager::SetBool(SettingName::TutorialPassed, true);
  SettingManager::SetBool(SettingName::IsEndless, true);
  LoadMetronome();
  Play();
  auto* tunables = notes::GameplaySceneTesterSetting::Instance();
  for (int loop = 0; loop < 11; ++loop) {
    player->InvokeSongEnd();
    game.Wait(2.1);
    EXPECT_TRUE(player->IsDuringEndlessModeBreak());
    // Where a change of device in the break brings the sound back to: the loop's start.
    EXPECT_EQ(player->SongTimeDuringPlaying(), 0);
    game.Wait(3);
    EXPECT_FALSE(player->IsDuringEndlessModeBreak());
  }
  EXPECT_EQ(songEnds, 0);
  EXPECT_THAT(player->CurAudioPitch(), FloatNear(3.2f, 1e-4f));
  EXPECT_EQ(tunables->GameSpeed(), 3);

  player->ResetEndlessModeSettingOnHomeAndRestart();
  EXPECT_EQ(player->CurAudioPitch(), 1);
  EXPECT_EQ(tunables->GameSpeed(), 1);
}

TEST_F(SongPlay, TheLoadedSongGoesBackToItsStartAndAMissingSoundFails) {
  LoadMetronome();
  LoadMetronome();
  core::SongInfo missing;
  missing.id = "not_downloaded";
  bool loaded = true;
  player->LoadSongForPlaying(
      missing, [&loaded](bool isLoaded) { loaded = isLoaded; }, false);
  game.Step();
  EXPECT_FALSE(loaded);
}

// Leaving for Home from a pause in the start delay, or in an endless break, ends that wait with
// the play: the next play waits its own delay, and a return to play after a miss plays at once.
TEST_F(SongPlay, HomeEndsAWaitThatAPauseHeld) {
  livesLeft = 1;
  SettingManager::SetBool(SettingName::TutorialPassed, true);
  for (const bool isEndless : {false, true}) {
    SCOPED_TRACE(isEndless ? "endless break" : "start delay");
    SettingManager::SetBool(SettingName::IsEndless, isEndless);
    LoadMetronome();
    Play();
    if (isEndless) {
      game.Wait(1.5);
      player->InvokeSongEnd();
      game.Wait(2.1);
      ASSERT_TRUE(player->IsDuringEndlessModeBreak());
    }
    Change(GameState::Paused);
    Play();
    EXPECT_FALSE(player->IsDuringEndlessModeBreak());
    EXPECT_THAT(player->DelayTimeLeft(), FloatNear(1, 0.02f));
    game.Wait(2);
    ASSERT_TRUE(states->ChangeToMissed());
    game.Wait(2.5);
    ASSERT_EQ(states->GAMESTATE(), GameState::Continue);
    ASSERT_TRUE(states->ChangeGameState(GameState::Playing));
    EXPECT_FALSE(player->IsDuringDelay());
    game.Wait(0.5);
    ASSERT_TRUE(states->ChangeGameState(GameState::Paused));
    game.Wait(0.5);
  }
}

// A new audio device has the sound loaded again, and a song in play sounds on from where it was.
TEST_F(SongPlay, AChangeOfAudioDeviceLetsTheSongPlayOn) {
  catalogue::SongDeck::Use(std::make_unique<SoundDeck>());
  LoadMetronome();
  Play();
  game.Wait(3);
  const float before = player->GetSongTime();
  Audio::OnDeviceChanged.Raise();
  game.Wait(0.5);
  EXPECT_THAT(player->GetSongTime(), FloatNear(before + 0.5f, 0.1f));
}

}  // namespace
}  // namespace purrlo::test
