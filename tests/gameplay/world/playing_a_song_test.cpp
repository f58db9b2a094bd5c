// The real game playing the metronome by touch alone: both halves held to start, each cat dragged
// under the food of its side, to the end of the song, and once with a note let fall.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <set>

#include "catalogue/song_manager.h"
#include "core/states/states_manager.h"
#include "core/ui/canvas_util.h"
#include "driver/play_setup.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/system/device.h"
#include "gameplay/eating/cat_body_logic_collision.h"
#include "gameplay/input/cat_movement.h"
#include "gameplay/scene/gameplay_scene_manager.h"
#include "gameplay/score/scores_manager.h"
#include "notes/chart/helper_note_format.h"
#include "notes/items/eatable_object.h"
#include "notes/items/note_format.h"
#include "notes/items/vfx_floor.h"
#include "notes/song/song_player.h"
#include "notes/spawner/eatable_generator2.h"
#include "services/game_facts.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::GameState;
using gameplay::CatMovement;
using gameplay::GameplaySceneManager;

constexpr int kLeftFinger = 1;
constexpr int kRightFinger = 2;
// Song seconds after its time at which a note no longer draws its cat.
constexpr double kNoteGoneSeconds = 0.05;
constexpr double kLongestSong = 60;
// How far the sound's clock runs ahead of the frames: a buffer of the mixer, and a little.
constexpr double kClockLeadSeconds = 0.008;

// A screen and a frame rate.
struct Shape {
  Vec2 screen;
  int framesPerSecond;
};

EngineSetup On(Vec2 screen) {
  EngineSetup setup;
  setup.device.screenSize = screen;
  return setup;
}

class PlayingASong : public testing::TestWithParam<Shape> {
 protected:
  PlayingASong() : PlayingASong(1, GetParam()) {}
  PlayingASong(int lives, Shape shape) : game(On(shape.screen), shape.framesPerSecond) {
    // A player past the tutorial, whose misses cost lives.
    driver::PassTheIntroductions();
    Preferences::SetInt("LifeCount", lives);
    Preferences::Save();
    gameplay::CatBodyLogicCollision::OnCatEatANote.Listen(
        listening_, [this](const core::NoteData& note) {
          if (note.index < 0 || eaten.contains(note.index)) return;
          eaten.insert(note.index);
          const double late =
              notes::SongPlayer::Instance()->GetSongTime() - note.timeSinceMidiPlayed / 1000;
          earliestBite = std::min(earliestBite, late);
          latestBite = std::max(latestBite, late);
        });
    notes::VFXFloor::OnObjectHitFloor.Listen(listening_,
                                             [this](notes::EatableObject&) { ++floorHits; });
    core::StatesManager::OnGameStateChanged.Listen(
        listening_, [this](GameState state) { states.push_back(state); });
    EXPECT_TRUE(
        game.WaitUntil([] { return driver::CurrentGameState() == GameState::ActionPhase; }, 10));
    LoadMetronome();
    states.clear();
  }

  void LoadMetronome() {
    ASSERT_TRUE(driver::LoadForPlay(game, driver::FindSong("test_metronome")));
  }

  static GameplaySceneManager& Manager() { return *GameplaySceneManager::Instance(); }
  static CatMovement& Cat(bool isLeft) {
    return *Manager().GetCharacter(isLeft)->Get<CatMovement>();
  }

  // A thumb resting on each half, low on the table.
  void PressBothHalves() {
    const Vec2 screen = Device::Current().screenSize;
    for (const bool isLeft : {true, false}) {
      Vec2& at = isLeft ? left_ : right_;
      at = {screen.x * (isLeft ? 0.25f : 0.75f), screen.y * 0.8f};
      game.Down(isLeft ? kLeftFinger : kRightFinger, at);
    }
    game.Step();
  }

  // Where the cat should be now: under the lane of its side's next note, or as far from it as it
  // can get when that note is the one to `skip`.
  std::optional<float> WantedX(bool isLeft, int skip) const {
    const notes::EatableGenerator2* spawner = notes::EatableGenerator2::Instance();
    const double now = notes::SongPlayer::Instance()->GetSongTime();
    const CatMovement& cat = Cat(isLeft);
    for (const core::NoteRef& note : spawner->ValidNotes()) {
      if (note->timeSinceMidiPlayed / 1000 < now - kNoteGoneSeconds) continue;
      const core::NoteFormat format = notes::FormatOf(*note);
      if ((notes::HelperNoteFormat::IsLeftLane(format) == core::CatIndex::Left) != isLeft) continue;
      const float lane = spawner->Lanes().X(format.noteLane).value_or(0);
      if (note->index != skip) return std::clamp(lane, cat.LeftLimit(), cat.RightLimit());
      const bool isNearerLeft = lane - cat.LeftLimit() < cat.RightLimit() - lane;
      return isNearerLeft ? cat.RightLimit() : cat.LeftLimit();
    }
    return std::nullopt;
  }

  // Drags each thumb along its half so that its cat heads where it should be.
  void Steer(int skip) {
    const float pixelsPerCanvasUnit =
        1 / Scenes::Root().GetAllBelow<core::CanvasUtil>().front()->ScaleFactor();
    for (const bool isLeft : {true, false}) {
      const std::optional<float> wanted = WantedX(isLeft, skip);
      if (!wanted) continue;
      CatMovement& cat = Cat(isLeft);
      const float step = *wanted - cat.TargetX();
      if (std::abs(step) < 1e-4f) continue;
      Vec2& at = isLeft ? left_ : right_;
      at.x += step / cat.WorldUnitsPerDragUnit() * pixelsPerCanvasUnit;
      game.Move(isLeft ? kLeftFinger : kRightFinger, at);
    }
  }

  // Plays until the state is reached, a frame at a time.
  bool PlayUntil(GameState wanted, int skip = -1) {
    return game.WaitUntil(
        [&] {
          if (driver::CurrentGameState() == GameState::Playing) Steer(skip);
          return driver::CurrentGameState() == wanted;
        },
        kLongestSong);
  }

  TestGame game;
  int floorHits = 0;
  // The indices of the chart's notes that a cat ate.
  std::set<int> eaten;
  // Song seconds from a note's time to its bite, at the most and the least.
  double earliestBite = 0;
  double latestBite = 0;
  std::vector<GameState> states;

 private:
  Vec2 left_{0};
  Vec2 right_{0};
  Scope listening_;
};

TEST_P(PlayingASong, BothHalvesHeldStartItAndTheCatsEatEveryNoteOnTheBeatAndTheThreeStars) {
  game.Wait(0.6);
  PressBothHalves();
  ASSERT_EQ(driver::CurrentGameState(), GameState::Playing);

  ASSERT_TRUE(PlayUntil(GameState::Complete)) << static_cast<int>(driver::CurrentGameState());
  EXPECT_EQ(floorHits, 0);
  EXPECT_EQ(Manager().CurrentLifes(), 1);
  EXPECT_EQ(Manager().SongProgress(), 100);
  EXPECT_EQ(gameplay::ScoresManager::Instance()->StarScore(), 3);
  EXPECT_EQ(eaten.size(), notes::EatableGenerator2::Instance()->ValidNotes().size());
  // The metronome's notes are due at the start of a frame, and each is bitten in that frame.
  EXPECT_GE(earliestBite, 0);
  EXPECT_LE(latestBite, kClockLeadSeconds);
  EXPECT_THAT(states, testing::ElementsAre(GameState::Playing, GameState::Complete));
}

INSTANTIATE_TEST_SUITE_P(OnEveryScreen, PlayingASong,
                         testing::Values(Shape{{540, 960}, 60}, Shape{{540, 1200}, 60},
                                         Shape{{768, 1024}, 60}, Shape{{540, 960}, 30},
                                         Shape{{540, 960}, 120}),
                         [](const testing::TestParamInfo<Shape>& shape) {
                           return fmt::format("{}x{}At{}Fps", shape.param.screen.x,
                                              shape.param.screen.y, shape.param.framesPerSecond);
                         });

class MissingANote : public PlayingASong {
 protected:
  MissingANote() : PlayingASong(3, {{540, 960}, 60}) {}
};

TEST_F(MissingANote, CostsALifeAndTheSongGoesOnOncePressedAgain) {
  game.Wait(0.6);
  PressBothHalves();
  // The fourth note is the left cat's, and it is let fall.
  ASSERT_TRUE(PlayUntil(GameState::Missed, 3));
  EXPECT_EQ(floorHits, 1);
  EXPECT_EQ(Manager().CurrentLifes(), 2);

  ASSERT_TRUE(game.WaitUntil([] { return driver::CurrentGameState() == GameState::Continue; }, 3));
  game.Up(kLeftFinger);
  game.Up(kRightFinger);
  // The song moves back, and waits for both halves again.
  ASSERT_TRUE(game.WaitUntil([] { return Manager().IsReadyForPlaying(); }, 5));
  PressBothHalves();
  EXPECT_EQ(driver::CurrentGameState(), GameState::Playing);
  ASSERT_TRUE(PlayUntil(GameState::Complete));
  EXPECT_EQ(floorHits, 1);
  EXPECT_EQ(Manager().CurrentLifes(), 2);
  // What the song's reports read of the play.
  services::GameFacts& facts = services::GameFacts::Current();
  EXPECT_EQ(facts.SongProgress(), 100);
  ASSERT_TRUE(facts.LastEatenNote().has_value());
  EXPECT_EQ(facts.LastEatenNote()->index, Manager().LastEatenNoteData()->index);
  EXPECT_GT(facts.PlayedSeconds(), 1);

  // A return home that resets the game gives the next song every life.
  game.Wait(core::StatesManager::kStateLockedSeconds + 0.05);
  ASSERT_TRUE(core::StatesManager::Instance()->ChangeToHome(true));
  EXPECT_EQ(Manager().CurrentLifes(), 3);
}

}  // namespace
}  // namespace purrlo::test
