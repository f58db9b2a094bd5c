#include "gameplay/score/scores_manager.h"

#include <gmock/gmock.h>

#include "catalogue/song_manager.h"
#include "core/game_system.h"
#include "core/states/states_manager.h"
#include "driver/chart_writer.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scenes.h"
#include "notes/chart/midi_loader.h"
#include "notes/note_engine.h"
#include "notes/song/song_player.h"
#include "services/game_facts.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::GameState;
using gameplay::ScoresManager;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kNoteKey = 101;
// At 5 ms a tick: a note every half second from 0.5 s to 5 s.
constexpr int kTicksPerHalfSecond = 100;
constexpr int kNotes = 10;

// The manager in a gameplay scene of its own, with a song that can be played, a chart of one note
// every half second, and ears for both counts.
class SongScore : public testing::Test {
 protected:
  SongScore() {
    Node& managers = Scenes::Root().AddChild("Managers");
    managers.Add<core::GameSystem>();
    states = &managers.Add<core::StatesManager>();
    managers.Add<notes::Purrlo_MidiLoader>();
    gameplay::BuildScoresManager(managers);
    player = &notes::BuildNoteEngine(Scenes::Root().AddChild("World"), -1).songPlayer;
    ScoresManager::OnPlayerScoreThisSongChanged.Listen(
        listening, [this](int score) { heard.push_back("score " + std::to_string(score)); });
    ScoresManager::OnPlayerStarScoreThisSongChanged.Listen(
        listening, [this](int stars) { heard.push_back("stars " + std::to_string(stars)); });
    ScoresManager::OnTotalStarUpdated.Listen(
        listening, [this](int before, int after) { totals.emplace_back(before, after); });
    game.Launch();
    scores = ScoresManager::Instance();
  }

  void LoadSong() {
    core::SongInfo song;
    song.id = "test_metronome";
    song.name = "Metronome";
    song.isLocal = true;
    driver::ChartWriter chart;
    for (int i = 1; i <= kNotes; ++i) chart.Note(kNoteKey, i * kTicksPerHalfSecond, 10);
    song.fileData = game.Data().Write("test_metronome.mid", chart.Bytes()).string();
    notes::Purrlo_MidiLoader::LoadSongMidi(song, false);
    catalogue::SongManager::SetCurrentSong(std::make_shared<core::SongInfo>(song));

    song.isLocal = false;
    song.offlineAudio = true;
    song.fileAudio = "songs/test_metronome.mp3";
    bool loaded = false;
    player->LoadSongForPlaying(
        song, [&loaded](bool isLoaded) { loaded = isLoaded; }, false);
    game.Step();
    ASSERT_TRUE(loaded);
  }

  // From Home or the start, through ActionPhase, into play.
  void Play() {
    if (states->GAMESTATE() == GameState::Loading) {
      ASSERT_TRUE(states->ChangeToHome(false));
    }
    game.Wait(0.55);
    ASSERT_EQ(states->GAMESTATE(), GameState::ActionPhase);
    states->StartPlaying({});
    ASSERT_EQ(states->GAMESTATE(), GameState::Playing);
  }

  // Past the lock of the state before.
  void Change(GameState state) {
    game.Wait(0.45);
    ASSERT_TRUE(states->ChangeGameState(state)) << NameOf(state);
  }

  TestEngine game;
  core::StatesManager* states = nullptr;
  notes::SongPlayer* player = nullptr;
  ScoresManager* scores = nullptr;
  Scope listening;
  std::vector<std::string> heard;
  std::vector<std::pair<int, int>> totals;
};

TEST_F(SongScore, EatingAddsToBothCountsAndNothingOrLessIsRefused) {
  ASSERT_NE(scores, nullptr);
  struct Case {
    int add;
    bool isAccepted;
  };
  for (const auto [add, isAccepted] : {Case{1, true}, {0, false}, {-3, false}, {5, true}}) {
    EXPECT_EQ(scores->AddScoreCurrentSong(add), isAccepted) << add;
    EXPECT_EQ(scores->AddStarScoreCurrentSong(add), isAccepted) << add;
  }
  EXPECT_EQ(scores->Score(), 6);
  EXPECT_EQ(scores->StarScore(), 6);
  // The first frame starts both at 0, the stars first.
  EXPECT_THAT(heard, ElementsAre("stars 0", "score 0", "score 1", "stars 1", "score 6", "stars 6"));
}

TEST_F(SongScore, CompleteAndFailedRecordTheBestsAndAddOnlyTheNewStarsToTheTotal) {
  LoadSong();
  Play();
  scores->AddScoreCurrentSong(40);
  scores->AddStarScoreCurrentSong(2);
  Change(GameState::Complete);
  EXPECT_EQ(ScoresManager::GetHighScore("test_metronome"), 40);
  EXPECT_EQ(ScoresManager::GetStarHighScore("test_metronome"), 2);
  EXPECT_THAT(totals, ElementsAre(std::pair(0, 2)));
  // The result screen still reads them.
  EXPECT_EQ(scores->Score(), 40);

  // A replay starts from 0, announced even where nothing changes; a failure with a lower score and
  // one more star keeps the best score and adds that one star.
  heard.clear();
  Change(GameState::Restart);
  EXPECT_THAT(heard, ElementsAre("stars 0", "score 0"));
  Change(GameState::Playing);
  scores->AddScoreCurrentSong(10);
  scores->AddStarScoreCurrentSong(3);
  Change(GameState::ShowRevive);
  Change(GameState::Failed);
  EXPECT_EQ(ScoresManager::GetHighScore("test_metronome"), 40);
  EXPECT_EQ(ScoresManager::GetStarHighScore("test_metronome"), 3);
  EXPECT_THAT(totals, ElementsAre(std::pair(0, 2), std::pair(2, 3)));
  EXPECT_EQ(ScoresManager::GetTotalStar(), 3);

  heard.clear();
  Change(GameState::Home);
  EXPECT_THAT(heard, ElementsAre("stars 0", "score 0"));
}

TEST_F(SongScore, TheLastNoteReachedIsTheFurthestOneOfThePlay) {
  LoadSong();
  ASSERT_TRUE(states->ChangeToHome(false));
  EXPECT_EQ(scores->Get_Song_PlayTime_Midi(), 0);
  EXPECT_THAT(game.LogLines(),
              Contains(HasSubstr("Missing case for last note. Current state = Home")));

  // One second of start delay, then 2.2 s of the song: the note at 2 s is the last one reached.
  Play();
  game.Wait(3.2);
  EXPECT_EQ(scores->song_playtime_midi(), 2);
  EXPECT_EQ(scores->song_playtime(), 2);
  EXPECT_EQ(scores->song_name(), "Metronome");

  // The rewind of a pause takes the song back a second, but not the last note.
  Change(GameState::Paused);
  Change(GameState::Resume);
  Change(GameState::Playing);
  game.Wait(0.1);
  ASSERT_LT(player->GetSongTime(), 2);
  EXPECT_EQ(scores->Get_Song_PlayTime_Midi(), 2);

  // A replay forgets it; a song that ends before any note is reached counts the chart's last.
  Change(GameState::Complete);
  Change(GameState::Restart);
  Change(GameState::Playing);
  Change(GameState::Complete);
  EXPECT_EQ(scores->Get_Song_PlayTime_Midi(), 5);
}

// The game makes the manager at start-up, and the reports read its counts.
TEST(ScoresInTheGame, TheReportsReadTheCountsOfTheSongBeingPlayed) {
  TestGame game;
  ASSERT_TRUE(game.WaitUntil([] { return ScoresManager::Instance() != nullptr; }, 10));
  ScoresManager& scores = *ScoresManager::Instance();
  scores.AddScoreCurrentSong(7);
  scores.AddStarScoreCurrentSong(2);
  EXPECT_EQ(services::GameFacts::Current().Score(), 7);
  EXPECT_EQ(services::GameFacts::Current().StarScore(), 2);
}

}  // namespace
}  // namespace purrlo::test
