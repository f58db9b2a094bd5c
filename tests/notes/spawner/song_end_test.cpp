#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "core/settings/setting_manager.h"
#include "notes/spawner/bonus_items.h"
#include "notes/spawner/eatable_generator2.h"
#include "notes/spawner/spawner_play.h"

namespace purrlo::test {
namespace {

using core::GameState;
using core::SettingManager;
using core::SettingName;
using notes::EatableGenerator2;
using testing::ElementsAre;
using testing::FloatNear;
using testing::SizeIs;

// What the bonus items did, as the gameplay would see it.
struct BonusLog {
  std::vector<int> starsEaten;
  // The song time at which each coin passed the cats.
  std::vector<double> coinsMissed;
  int patternsEnabled = 0;
};

// A star as the gameplay makes one: a note that only its index tells apart.
class Star : public notes::EatableObject {
 public:
  Star(Parts parts, int starIndex, BonusLog& log)
      : EatableObject(std::move(parts)), starIndex(starIndex), log(log) {}

  void GetNoteSprite(core::CatIndex) override {}
  bool IsStar() const override { return true; }
  void OnCollidingWithCat(SpriteView&) override {
    log.starsEaten.push_back(starIndex);
    TryRelease();
  }

 private:
  int starIndex;
  BonusLog& log;
};

class Coin : public notes::CoinFace {
 public:
  explicit Coin(BonusLog& log) : log(log) {}

  void StartFadingOnMiss(bool) override {
    const notes::SongPlayer* player = notes::SongPlayer::Instance();
    log.coinsMissed.push_back(player->GetSongTime());
    GetNode().Destroy();
  }

 private:
  BonusLog& log;
};

// Coins a world unit and a half apart, by turns in the outer lanes.
class Pattern : public notes::CoinPatternFace {
 public:
  static constexpr int kCoins = 4;
  static constexpr float kSpacing = 1.5f;

  Pattern(std::vector<Node*> coins, BonusLog& log) : coins(std::move(coins)), log(log) {}

  void Enable() override { ++log.patternsEnabled; }
  void Disable() override {}
  void UpdateLanePositionX(float lane1X, float, float, float lane4X) override {
    for (std::size_t i = 0; i < coins.size(); ++i) {
      const Vec2 at = coins[i]->WorldPosition();
      coins[i]->SetWorldPosition({i % 2 == 0 ? lane1X : lane4X, at.y});
    }
  }
  Vec2 GetLastCoinWorldPosition() const override { return coins.back()->WorldPosition(); }

 private:
  std::vector<Node*> coins;
  BonusLog& log;
};

class Bonus : public notes::BonusItems {
 public:
  explicit Bonus(BonusLog& log) : log(log) {}

  std::vector<float> StarPositions() override { return {0.2f, 0.5f, 0.9f}; }
  StarTemplate Star() override {
    return [this](Node& parent, int starIndex) -> notes::EatableObject& {
      Node& node = parent.AddChild("Star");
      node.SetTag(notes::EatableObject::kTag);
      auto& collider = node.Add<BoxCollider>(Vec2(0.5f, 0.1f));
      node.Add<notes::EatableMove>();
      return node.Add<test::Star>(notes::EatableObject::Parts{.foodCollider = &collider}, starIndex,
                                  log);
    };
  }
  bool BonusCoinActive() override { return true; }
  PatternTemplate GetPatternTemplate() override {
    return [this](Node& parent) -> notes::CoinPatternFace& {
      Node& node = parent.AddChild("Pattern");
      std::vector<Node*> coins;
      for (int i = 0; i < Pattern::kCoins; ++i) {
        Node& coin = node.AddChild("Coin");
        coin.SetTag(notes::CoinFace::kTag);
        coin.SetPosition({0, Pattern::kSpacing * static_cast<float>(i)});
        coin.Add<BoxCollider>(Vec2(0.5f, 0.1f));
        coin.Add<notes::EatableMove>(notes::EatableMove::Setup{.isEatableNote = false});
        coin.Add<Coin>(log);
        coins.push_back(&coin);
      }
      return node.Add<Pattern>(std::move(coins), log);
    };
  }

 private:
  BonusLog& log;
};

class SongEnd : public SpawnerPlay, public testing::Test {
 protected:
  SongEnd() : SpawnerPlay(60, 0, std::make_unique<Bonus>(bonus)) {
    EatableGenerator2::OnStarRelativePositionUpdated.Listen(
        listening, [this](const std::vector<float>& shares) { starShares.push_back(shares); });
  }

  // A note every half second from half a second to seven, 50 ms each: 7.05 s of song.
  void LoadSong() {
    driver::ChartWriter chart;
    for (int i = 1; i <= 14; ++i) chart.Note(i % 2 == 0 ? kLaneOne : kLaneFour, i * 100, 10);
    Load(chart);
  }

  // How far the coin pattern stands from where the clock puts it, in milliseconds of travel: its
  // first coin reaches the bar a second after the end of the last note.
  double PatternOffMs() const {
    const notes::CoinPatternFace* pattern = Spawner().BonusCoinPattern();
    const float speed = engine->tunables.NotesMoveSpeed();
    const double ahead = (pattern->GetNode().WorldPosition().y - kSyncBarY) / speed;
    const double due = (kLastNoteEnd + 1 - Player().GetSongTime()) / Player().CurAudioPitch() +
                       Player().DelayTimeLeft();
    return std::abs(ahead - due) * 1000;
  }

  // Children of the container that are still there.
  int ContainerHolds() const {
    return static_cast<int>(std::count_if(Container().Children().begin(),
                                          Container().Children().end(),
                                          [](const Node* child) { return !child->IsDestroyed(); }));
  }

  static constexpr double kLastNoteEnd = 7.05;
  static constexpr double kFrame = 1.0 / 60;

  BonusLog bonus;
  std::vector<std::vector<float>> starShares;
};

TEST_F(SongEnd, StarsTakeTheirNotesCoinsFollowTheLastNoteAndTheMarkerFollowsTheLastCoin) {
  LoadSong();
  Play();
  game.Step();
  ASSERT_NE(Spawner().BonusCoinPattern(), nullptr);
  EXPECT_LT(PatternOffMs(), 2);
  EXPECT_EQ(bonus.patternsEnabled, 1);
  ASSERT_TRUE(PlayUntil([this] { return songEnds == 1; }, 20));

  // The last short note that starts by each share of the song.
  EXPECT_THAT(Spawner().StarIndices(), ElementsAre(1, 6, 11));
  EXPECT_THAT(starShares, ElementsAre(ElementsAre(FloatNear(1050 / 7050.0f, 1e-6f),
                                                  FloatNear(3550 / 7050.0f, 1e-6f),
                                                  FloatNear(6050 / 7050.0f, 1e-6f))));
  EXPECT_THAT(bonus.starsEaten, ElementsAre(0, 1, 2));
  ASSERT_THAT(bonus.coinsMissed, SizeIs(Pattern::kCoins));
  const double lastCoin = kLastNoteEnd + 1 + Pattern::kSpacing * (Pattern::kCoins - 1) / 6.5;
  EXPECT_NEAR(bonus.coinsMissed.front(), kLastNoteEnd + 1, kFrame + 0.005);
  EXPECT_NEAR(bonus.coinsMissed.back(), lastCoin, kFrame + 0.005);
  // Every note, stars among them, then the marker.
  ASSERT_THAT(bites, SizeIs(15));
  EXPECT_NEAR(bites.back().at, lastCoin + 1, kFrame + 0.005);
  EXPECT_LT(worstMs, 2);
  // The song's end leaves nothing of it in the container.
  EXPECT_EQ(ContainerHolds(), 0);
}

TEST_F(SongEnd, AMissWhileTheSongEndsBringsTheMarkerBackAndTheSongEndsWhenItIsMetAgain) {
  LoadSong();
  Play();
  ASSERT_TRUE(PlayUntil([] { return notes::SongPlayer::IS_WATING_FOR_SONG_END; }, 20));
  const notes::EatableObject* marker = Spawner().EndSongBar();
  ASSERT_NE(marker, nullptr);
  EXPECT_FALSE(marker->IsActiveNote());
  game.Wait(1);
  ASSERT_TRUE(states->ChangeToMissed());
  ASSERT_TRUE(game.WaitUntil([this] { return states->GAMESTATE() == GameState::Continue; }, 3));
  EXPECT_FALSE(notes::SongPlayer::IS_WATING_FOR_SONG_END);

  // The sound went back by as much as had passed since the marker was met: the marker comes back
  // ahead of the bar, and the coins' pattern where the clock puts it.
  BackToPlay();
  EXPECT_TRUE(marker->IsActiveNote());
  EXPECT_GT(marker->GetNode().WorldPosition().y, kSyncBarY + 3);
  EXPECT_LT(PatternOffMs(), 2);
  ASSERT_TRUE(PlayUntil([this] { return songEnds == 1; }, 10));
  const auto markersMet = std::count_if(bites.begin(), bites.end(), [](const Arrival& bite) {
    return bite.note->timeSinceMidiPlayed > kLastNoteEnd * 1000;
  });
  EXPECT_EQ(markersMet, 2);
  EXPECT_LT(worstMs, 2);
}

TEST_F(SongEnd, AReplayLeavesNothingOfThePlayBeforeAndPlacesEverythingAgain) {
  LoadSong();
  Play();
  ASSERT_TRUE(PlayUntil([this] { return bonus.starsEaten.size() == 1; }, 10));
  states->ChangeToShowRevive();
  ASSERT_TRUE(states->ChangeToFailed());
  ASSERT_TRUE(states->ChangeToRestart());
  EXPECT_EQ(ContainerHolds(), 0);
  EXPECT_EQ(Spawner().BonusCoinPattern(), nullptr);
  bites.clear();
  bonus = {};

  game.Wait(0.2);
  states->StartPlaying({});
  ASSERT_TRUE(PlayUntil([this] { return songEnds == 1; }, 20));
  EXPECT_THAT(bites, SizeIs(15));
  EXPECT_THAT(bonus.starsEaten, ElementsAre(0, 1, 2));
  EXPECT_EQ(bonus.patternsEnabled, 1);
  EXPECT_THAT(bonus.coinsMissed, SizeIs(Pattern::kCoins));
  EXPECT_THAT(starShares, SizeIs(2));
  EXPECT_LT(worstMs, 2);
}

TEST_F(SongEnd, InLaterEndlessLoopsNoStarOrCoinFallsAgainAndTheMarkerFollowsTheLastNote) {
  SettingManager::SetBool(SettingName::TutorialPassed, true);
  SettingManager::SetBool(SettingName::IsEndless, true);
  int loops = 0;
  notes::SongPlayer::OnEndlessModeCoroutineStarted.Listen(listening, [&] { ++loops; });
  LoadSong();
  Play();
  ASSERT_TRUE(PlayUntil([&] { return loops == 2; }, 40));

  EXPECT_THAT(bonus.starsEaten, ElementsAre(0, 1, 2));
  EXPECT_EQ(bonus.patternsEnabled, 1);
  EXPECT_THAT(bonus.coinsMissed, SizeIs(Pattern::kCoins));
  // Each loop: its notes, then its marker; in the loop at 1.2 times the speed, one second of travel
  // after the last note, which it keeps to.
  ASSERT_THAT(bites, SizeIs(2 * 15));
  EXPECT_NEAR(bites[29].note->timeSinceMidiPlayed, 7000 + 1.2 * 1000, 1e-3);
  EXPECT_LT(worstMs, 2);
}

}  // namespace
}  // namespace purrlo::test
