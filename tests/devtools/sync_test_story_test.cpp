// A developer switches the note-sync test on in the tuning panel and has it count: a song played
// well counts no bite out of time, and a game that freezes while the song plays on counts those
// bitten late. The figures are the readout's own.

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "devtools/developer_story.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "notes/items/eatable_object.h"
#include "notes/song/song_player.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::test {
namespace {

using core::GameState;
using core::SettingName;

constexpr double kSongSeconds = 25;
// A freeze starts this long before a bite is due, and lasts this long.
constexpr double kFreezeLead = 0.05;
constexpr double kFreezeSeconds = 0.25;

class SyncTestStory : public DeveloperStory {
 protected:
  static bool IsReadoutShown() {
    const Node* button = Scenes::Current().Find("ActivateTestBtn");
    return button != nullptr && button->IsActive();
  }

  // The readout's figure of that name, as a number after its words: "Miss: 3" reads 3.
  int Count(std::string_view name) const {
    const std::string text = game.ShownText(name);
    const std::size_t colon = text.find(':');
    return colon == std::string::npos ? -1 : std::stoi(text.substr(colon + 1));
  }

  void CountAPlay() {
    ASSERT_TRUE(game.TapWhenShown("ActivateTestBtn"));
    game.PlayWell();
    ASSERT_TRUE(game.WaitFor(GameState::Playing));
  }
};

// With a latency, which the food waits for, so that the test must allow for it the same way.
TEST_F(SyncTestStory, TheTuningRowShowsTheReadoutAndAWellPlayedSongCountsNoMiss) {
  Set(SettingName::Latency, 0.1f);
  Start();
  EXPECT_FALSE(IsReadoutShown());
  OpenTuning();
  Tap("VarPanelToggleTestSync");
  EXPECT_TRUE(IsReadoutShown());
  game.Tap("Save");
  ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
  ASSERT_TRUE(IsReadoutShown());
  EXPECT_FALSE(game.IsShown("missText")) << "the figures wait for the count";

  CountAPlay();
  game.Wait(kSongSeconds);
  EXPECT_EQ(game.State(), GameState::Playing);
  EXPECT_GT(Count("totalText"), 10);
  EXPECT_EQ(Count("missText"), 0);
  EXPECT_EQ(game.ShownText("percentageText"), "0.0%");
}

// The chart time of the next food to reach the cats, in song seconds; none when none falls.
std::optional<double> NextBite(double after) {
  std::optional<double> next;
  for (const notes::EatableObject* item :
       Scenes::Root().GetAllActiveBelow<notes::EatableObject>()) {
    if (!item->IsActiveNote() || item->NoteData() == nullptr) continue;
    const double due = item->NoteData()->timeSinceMidiPlayed / 1000;
    if (due > after && (!next || due < *next)) next = due;
  }
  return next;
}

TEST_F(SyncTestStory, BitesAfterTheGameFrozeWhileTheSongPlayedOnAreCountedAsMisses) {
  Set(SettingName::TestSync, 1);
  // A freeze may cost a piece of food, which should not end the song.
  Set(SettingName::LifeCount, 10);
  Start();
  CountAPlay();
  const notes::SongPlayer& song = *notes::SongPlayer::Instance();
  game.Wait(song.DelayTimeLeft() + 1);
  constexpr int kFreezes = 3;
  for (int freeze = 0; freeze < kFreezes; ++freeze) {
    // The game stands still from just before a bite, while the song plays on.
    const std::optional<double> due = NextBite(song.GetSongTime() + kFreezeLead);
    ASSERT_TRUE(due);
    ASSERT_TRUE(game.WaitUntil([&] { return song.GetSongTime() >= *due - kFreezeLead; }, 10));
    game.Stall(kFreezeSeconds);
    game.Wait(1);
  }
  EXPECT_GE(Count("missText"), kFreezes);
  EXPECT_GT(Count("totalText"), Count("missText"));
}

// The notes' own report of a bite, so far from the song as it is heard.
void Bite(float secondsLate) {
  const float heard =
      notes::SongPlayer::Instance()->GetSongTime() - notes::GameplaySceneTesterSetting::Latency();
  notes::EatableObject::OnSyncTested.Raise(1000.0 * (heard - secondsLate));
}

TEST_F(SyncTestStory, TheFiguresOfEachBite) {
  Set(SettingName::TestSync, 1);
  // The food waits this long for the sound, which the test allows for.
  Set(SettingName::Latency, 0.1f);
  Start();
  Bite(0.01f);
  EXPECT_FALSE(game.IsShown("deltaText")) << "nothing counts until the count is switched on";
  ASSERT_TRUE(game.TapWhenShown("ActivateTestBtn"));

  struct Case {
    float secondsLate;
    const char* delta;
    Color color;
    const char* misses;
    const char* percentage;
  };
  constexpr Color kRed{1, 0, 0, 1};
  constexpr Color kGreen{0, 1, 0, 1};
  for (const Case& bite : {Case{0.02f, "0.0200", kGreen, "Miss: 0", "0.0%"},
                           Case{-0.04f, "0.0400", kRed, "Miss: 1", "50.0%"},
                           Case{0.f, "0.0000", kGreen, "Miss: 1", "33.3%"}}) {
    Bite(bite.secondsLate);
    game.Step();
    EXPECT_EQ(game.ShownText("deltaText"), bite.delta);
    EXPECT_EQ(Scenes::Current().Find("deltaText")->Get<Label>()->color, bite.color) << bite.delta;
    EXPECT_EQ(game.ShownText("missText"), bite.misses);
    EXPECT_EQ(game.ShownText("percentageText"), bite.percentage);
  }
  EXPECT_EQ(game.ShownText("totalText"), "Total: 3");
  EXPECT_THAT(game.ShownText("totalResyntCount"), testing::StartsWith("Total Resync Count = "));

  // Switched off, the figures go and the count stands still.
  ASSERT_TRUE(game.TapWhenShown("ActivateTestBtn"));
  EXPECT_FALSE(game.IsShown("totalText"));
  Bite(0.5f);
  ASSERT_TRUE(game.TapWhenShown("ActivateTestBtn"));
  EXPECT_EQ(game.ShownText("totalText"), "Total: 3");
}

}  // namespace
}  // namespace purrlo::test
