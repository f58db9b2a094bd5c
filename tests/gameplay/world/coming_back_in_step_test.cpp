// The real game, played by the driver's own player, interrupted in every way a song can be: a miss
// that costs a life, the last life lost and a revive, a pause, the focus lost, the audio device
// changed, and changed again while a pause's return moves the song back; each at the start delay,
// on a long note being eaten and near the end of the song. Each time the song must come back in
// step, and end, with every piece of food eaten or lost once.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue/song_manager.h"
#include "core/states/states_manager.h"
#include "driver/auto_player.h"
#include "driver/play_setup.h"
#include "driver/play_stats.h"
#include "driver/visible_nodes.h"
#include "engine/base/enum_names.h"
#include "engine/storage/preferences.h"
#include "gameplay/eating/cat_body_logic_collision.h"
#include "gameplay/scene/gameplay_scene_manager.h"
#include "notes/items/eatable_object.h"
#include "notes/items/vfx_floor.h"
#include "notes/song/song_player.h"
#include "notes/spawner/eatable_generator2.h"
#include "screens/promotions/promotion_card.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::GameState;
using core::StatesManager;
using notes::SongPlayer;

// Once back, the food must keep to the sound at least this well.
constexpr double kWorstDriftP99Ms = 2;
constexpr double kWorstBiteMs = 30;
// Real seconds of play after a return before the food is held to that.
constexpr double kSettleSeconds = 1;
// Real seconds that a person takes on the pause and revive screens, or away from the game.
constexpr double kAwaySeconds = 1;
// Simulated seconds that a song takes at the most, with its interruptions.
constexpr double kLongestPlaySeconds = 90;
// How near the last note the end of the song begins.
constexpr double kNearTheEndSeconds = 1.5;
// How long a cat has been eating its long note when the interruption comes.
constexpr double kIntoTheLongNoteSeconds = 0.5;
// How far into the start delay.
constexpr double kIntoTheDelaySeconds = 0.5;

// The last is a pause whose return is caught by a change of device while the song moves back.
enum class Interruption { Miss, Revive, Pause, Focus, Device, DeviceInTheRewind };
enum class Moment { StartDelay, LongNote, NearTheEnd };

using Case = std::tuple<Interruption, Moment>;

StatesManager& States() {
  return *StatesManager::Instance();
}

const SongPlayer& Player() {
  return *SongPlayer::Instance();
}

gameplay::GameplaySceneManager& Manager() {
  return *gameplay::GameplaySceneManager::Instance();
}

const notes::EatableGenerator2& Spawner() {
  return *notes::EatableGenerator2::Instance();
}

double P99(std::vector<double> samples) {
  if (samples.empty()) return 0;
  std::ranges::sort(samples);
  return samples[samples.size() * 99 / 100];
}

// The song of each moment: one with long notes, and the metronome, whose end is plain food.
std::string SongOf(Moment moment) {
  return moment == Moment::NearTheEnd ? "test_metronome" : "test_long_notes";
}

class ComingBackInStep : public testing::TestWithParam<Case> {
 protected:
  static Interruption What() { return std::get<Interruption>(GetParam()); }
  static Moment When() { return std::get<Moment>(GetParam()); }

  ComingBackInStep() {
    // A player past the tutorial, who picks the song once the game is ready. A miss must cost the
    // last life for a revive to be offered.
    driver::PassTheIntroductions();
    Preferences::SetInt("LifeCount", What() == Interruption::Miss ? 3 : 1);
    Preferences::Save();
    game.SetBeforeFrame([this](double seconds) {
      if (isPlayerOn) player.BeforeFrame(seconds);
    });
    game.SetAfterFrame([this] { stats.Measure(); });
    gameplay::CatBodyLogicCollision::OnCatEatANote.Listen(
        listening_, [this](const core::NoteData& note) { OnBite(note); });
    notes::VFXFloor::OnObjectHitFloor.Listen(
        listening_, [this](notes::EatableObject& item) { OnFloorHit(item); });
    // What is in play when the sound goes back may be eaten once more.
    SongPlayer::OnRewindStarted.Listen(listening_, [this](float, float) {
      for (const notes::EatableObject* item : Spawner().ActiveNotes()) {
        if (item->NoteData() != nullptr) broughtBack.insert(item->NoteData()->index);
      }
    });
  }

  void OnBite(const core::NoteData& note) {
    if (IsChartNote(note)) ++bites[note.index];
  }

  void OnFloorHit(const notes::EatableObject& item) {
    if (item.NoteData() != nullptr && IsChartNote(*item.NoteData())) {
      missed.insert(item.NoteData()->index);
    }
  }

  // Not the end-of-song marker, which carries a copy of the last note's record.
  static bool IsChartNote(const core::NoteData& note) {
    return std::ranges::any_of(Spawner().ValidNotes(), [&note](const core::NoteRef& chart) {
      return chart.get() == &note;
    });
  }

  void LoadTheSong() { ASSERT_TRUE(driver::LoadForPlay(game, driver::FindSong(SongOf(When())))); }

  // Plays until the state is reached.
  bool PlayUntil(const std::function<bool()>& isReached) {
    return game.WaitUntil(isReached, kLongestPlaySeconds);
  }
  bool PlayUntil(GameState state) {
    return PlayUntil([state] { return driver::CurrentGameState() == state; });
  }

  // Plays on to the moment of the case.
  void PlayToTheMoment() {
    switch (When()) {
      case Moment::StartDelay:
        ASSERT_TRUE(PlayUntil(GameState::Playing));
        game.Wait(kIntoTheDelaySeconds);
        ASSERT_TRUE(Player().IsDuringDelay());
        break;
      case Moment::LongNote:
        ASSERT_TRUE(PlayUntil([] { return Manager().GetLongestEatingNoteDurationSeconds() > 0; }));
        game.Wait(kIntoTheLongNoteSeconds);
        ASSERT_GT(Manager().GetLongestEatingNoteDurationSeconds(), 0);
        break;
      case Moment::NearTheEnd: {
        const double lastNote = Spawner().ValidNotes().back()->timeSinceMidiPlayed / 1000;
        ASSERT_TRUE(PlayUntil([lastNote] {
          return driver::CurrentGameState() == GameState::Playing &&
                 Player().GetSongTime() >= lastNote - kNearTheEndSeconds;
        }));
        break;
      }
    }
  }

  // A note falls out of reach, the state that it leads to comes, and the player takes over again.
  void LetANoteFall(GameState leadsTo) {
    isPlayerOn = false;
    ASSERT_TRUE(PlayUntil(leadsTo)) << NameOf(driver::CurrentGameState());
    isPlayerOn = true;
  }

  // The player's thumbs leave the cats for a window's button, and come back.
  void TapWhenShown(std::string_view name) {
    isPlayerOn = false;
    ASSERT_TRUE(game.WaitUntil([name] { return IsTappable(name); }, kAwaySeconds + 1)) << name;
    game.Tap(name);
    isPlayerOn = true;
  }

  static bool IsTappable(std::string_view name) {
    const std::vector<driver::VisibleNode> nodes = driver::ListVisibleNodes();
    return std::ranges::any_of(nodes, [name](const driver::VisibleNode& node) {
      return node.isTappable && node.name == name;
    });
  }

  // Paused by the game or by the player, and resumed on the pause screen.
  void ResumeAfterAWhile() {
    ASSERT_TRUE(PlayUntil(GameState::Paused));
    game.Wait(kAwaySeconds);
    TapWhenShown("Resume");
  }

  void Interrupt() {
    switch (What()) {
      case Interruption::Miss:
        LetANoteFall(GameState::Missed);
        break;
      case Interruption::Revive:
        LetANoteFall(GameState::ShowRevive);
        TapWhenShown("Revive");
        isPlayerOn = false;
        // The house's own video pays once it has been watched to its end.
        game.Wait(screens::RewardedCard::kWatchSeconds + 0.1);
        TapWhenShown("CloseButton");
        ASSERT_TRUE(PlayUntil(GameState::Revive));
        break;
      case Interruption::Pause:
        ASSERT_TRUE(States().PauseGame(false));
        ResumeAfterAWhile();
        break;
      case Interruption::Focus:
        game.SetFocus(false);
        game.Wait(kAwaySeconds);
        game.SetFocus(true);
        // The game comes back paused, and the pause screen resumes it.
        ResumeAfterAWhile();
        break;
      case Interruption::Device:
        game.ChangeAudioDevice();
        break;
      case Interruption::DeviceInTheRewind:
        ASSERT_TRUE(States().PauseGame(false));
        ResumeAfterAWhile();
        game.Step();
        ASSERT_TRUE(Player().IsDuringRewind());
        game.ChangeAudioDevice();
        break;
    }
  }

  TestGame game;
  driver::AutoPlayer player{game};
  bool isPlayerOn = false;
  driver::PlayStats stats;
  // Bites of each chart note, by its index.
  std::map<int, int> bites;
  std::set<int> missed;
  std::set<int> broughtBack;

 private:
  Scope listening_;
};

TEST_P(ComingBackInStep, AndTheSongEndsWithEveryPieceOfFoodEatenOrLostOnce) {
  ASSERT_TRUE(PlayUntil(GameState::ActionPhase));
  LoadTheSong();
  isPlayerOn = true;
  PlayToTheMoment();
  Interrupt();
  ASSERT_TRUE(PlayUntil(GameState::Playing)) << NameOf(driver::CurrentGameState());
  game.Wait(kSettleSeconds);
  stats.Take();

  ASSERT_TRUE(PlayUntil(GameState::Complete)) << NameOf(driver::CurrentGameState());
  const driver::PlayStats::Taken back = stats.Take();
  ASSERT_FALSE(back.biteMs.empty());
  EXPECT_LE(P99(back.driftMs), kWorstDriftP99Ms);
  EXPECT_LE(std::ranges::max(back.biteMs), kWorstBiteMs);
  const int notes = static_cast<int>(Spawner().ValidNotes().size());
  for (int index = 0; index < notes; ++index) {
    const int times = bites.contains(index) ? bites.at(index) : 0;
    EXPECT_LE(times, broughtBack.contains(index) ? 2 : 1) << "note " << index;
    EXPECT_TRUE(times > 0 || missed.contains(index)) << "note " << index << " never came";
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryInterruptionAtEveryMoment, ComingBackInStep,
    testing::Combine(testing::Values(Interruption::Miss, Interruption::Revive, Interruption::Pause,
                                     Interruption::Focus, Interruption::Device,
                                     Interruption::DeviceInTheRewind),
                     testing::Values(Moment::StartDelay, Moment::LongNote, Moment::NearTheEnd)),
    [](const testing::TestParamInfo<Case>& named) {
      return fmt::format("{}{}", NameOf(std::get<0>(named.param)),
                         NameOf(std::get<1>(named.param)));
    });

}  // namespace
}  // namespace purrlo::test
