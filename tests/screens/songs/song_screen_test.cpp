#include "screens/songs/song_screen.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "core/badges/notification_counter.h"

#include "driver/simulation.h"
#include "driver/visible_nodes.h"
#include "meta/wallet/currency_manager.h"
#include "screens/songs/song_list_fixture.h"
#include "screens/songs/song_screen_layout.h"
#include "services/links/deep_link_manager.h"

namespace purrlo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The song list over a made-up catalogue: the categories A and B, and the test songs.
class SongScreenTest : public SongLists {
 protected:
  SongScreenTest() {
    Load({Song("a1", "A"), Song("a2", "A"), Song("a3", "A"), Song("b1", "B"), Song("b2", "B")},
         {Song("t1", "Test")});
  }

  // From the home screen, as the home menu opens it.
  void Open() {
    ReachActionPhase();
    ASSERT_TRUE(States().ChangeToSelectSongState());
    screen.Show();
    engine.Wait(kOpenSeconds);
  }

  void Close() {
    screen.HideUI();
    engine.Wait(0.5);
  }

  // Taps, as a player does, no faster than the screen takes them.
  void Tap(std::string_view name) {
    engine.Tap(name);
    engine.Wait(kOpenSeconds);
  }

  // As far along the row of tabs as a finger sends it.
  void SlideTheTabs() {
    const Box row = Scenes::Current().Find("CategoryTabs")->Rect().OnScreen();
    const float y = row.Center().y;
    engine.Drag(driver::FlipVertically({row.max.x - 10, y}),
                driver::FlipVertically({row.min.x + 10, y}), 0.2);
    engine.Wait(2);
  }

  std::vector<std::string> RowIds() const {
    std::vector<std::string> ids;
    for (const screens::SongScreen::Row& row : screen.Rows()) ids.push_back(row->id);
    return ids;
  }

  static const core::TabButton& Tab(std::string_view category) {
    return *Scenes::Current()
                .Find(screens::TapButtonCategoryManager::TabName(category))
                ->Get<core::TabButton>();
  }

  std::string Selected() const { return screen.SelectedSong() ? screen.SelectedSong()->id : ""; }

  screens::SongScreen& screen = Spawn(screens::BuildSongScreen, Scenes::Current());
};

TEST_F(SongScreenTest, OpensOnTheCategoryOfTheLastSongStartedWhileItStillHoldsTheCurrentSong) {
  const struct {
    const char* lastStartedIn;
    const char* current;
    const char* opensOn;
  } cases[] = {
      {"", "b2", "B"},
      {"Test", "t1", "Test"},
      {"Test", "a2", "A"},
      {"Gone", "b1", "B"},
  };
  for (const auto& [lastStartedIn, current, opensOn] : cases) {
    SCOPED_TRACE(std::string(lastStartedIn) + " " + current);
    SongManager::SetSelectedCategory(lastStartedIn);
    MakeCurrent(current);
    Open();
    EXPECT_EQ(screen.SelectedCategory(), opensOn);
    EXPECT_EQ(Selected(), current);
    EXPECT_TRUE(IsChosen(Tab(opensOn)));
    EXPECT_FALSE(IsChosen(Tab(std::string(opensOn) == "A" ? "B" : "A")));
    EXPECT_EQ(Previewed(), current);
    ASSERT_NE(Row(current), nullptr);
    EXPECT_TRUE(Row(current)->IsSelected());
    Close();
  }
}

TEST_F(SongScreenTest, ATabChoosesTheSongLastChosenThereOrElseTheCurrentOneOrElseItsFirst) {
  MakeCurrent("a2");
  Open();
  Tap("Tab:B");
  EXPECT_EQ(screen.SelectedCategory(), "B");
  EXPECT_THAT(RowIds(), ElementsAre("b1", "b2"));
  EXPECT_EQ(Selected(), "b1");
  EXPECT_EQ(Previewed(), "b1");

  Tap("b2");
  EXPECT_EQ(Selected(), "b2");
  EXPECT_TRUE(Row("b2")->IsSelected());
  EXPECT_FALSE(Row("b1")->IsSelected());
  Tap("Tab:A");
  EXPECT_EQ(Selected(), "a2");
  Tap("Tab:B");
  EXPECT_EQ(Selected(), "b2");

  // Opening again forgets what each tab had.
  Close();
  Open();
  Tap("Tab:B");
  EXPECT_EQ(Selected(), "b1");
}

// A category shows its visible songs, even when it has as many rows as the one before.
TEST_F(SongScreenTest, EachTabShowsItsOwnSongsAndTheLocalOneImportsFirst) {
  std::vector<core::SongInfo> songs = {Song("a1", "A"), Song("a2", "A"), Song("a3", "A"),
                                       Song("b1", "B"), Song("b2", "B")};
  songs[1].enabled = false;
  Load(songs);
  MakeCurrent("a1");
  Open();
  EXPECT_THAT(RowIds(), ElementsAre("a1", "a3"));
  Tap("Tab:B");
  EXPECT_THAT(RowIds(), ElementsAre("b1", "b2"));
  Tap("Tab:A");
  EXPECT_THAT(RowIds(), ElementsAre("a1", "a3"));
  EXPECT_FALSE(Tab("Local").GetNode().IsActive());
  Close();

  // Admins see every song, and the test and local tabs. Here the test tab has no songs and the
  // local one nothing but the import row, even straight after the empty one; neither chooses a
  // song.
  core::SettingManager::SetBool(core::SettingName::AdminMode, true);
  Open();
  EXPECT_THAT(RowIds(), ElementsAre("a1", "a2", "a3"));
  SlideTheTabs();
  Tap("Tab:Test");
  EXPECT_THAT(RowIds(), IsEmpty());
  SlideTheTabs();
  Tap("Tab:Local");
  EXPECT_THAT(RowIds(), ElementsAre("ImportSong"));
  EXPECT_EQ(Selected(), "a1");
  EXPECT_EQ(SongManager::GetCurrentlySelectedSong()->id, "a1");
  EXPECT_EQ(screen.ListView().View().Scrolled(), 0);

  // An imported song comes below the import row, chosen.
  SongManager::ImportSong("/music/My Tune.mid");
  engine.Wait(kOpenSeconds);
  EXPECT_THAT(RowIds(), ElementsAre("ImportSong", "My_Tune_imported"));
  EXPECT_EQ(Selected(), "My_Tune_imported");
  ASSERT_NE(Row("My_Tune_imported"), nullptr);
  EXPECT_TRUE(Row("My_Tune_imported")->IsSelected());
}

// The interstitial that is due comes before the list opens, and again before it goes by the back
// button, the back key or a link that names a song; each way of leaving closes it once.
TEST_F(SongScreenTest, OpensAndLeavesBehindAnInterstitial) {
  MakeCurrent("a1");
  const struct {
    const char* way;
    std::function<void()> leave;
    const char* current;
  } ways[] = {
      {"back button", [this] { engine.Tap("Back"); }, "a1"},
      {"back key", [this] { engine.Press(Key::Escape); }, "a1"},
      {"link",
       [] { services::DeepLinkManager::onDeepLinkSong.Raise(*SongManager::GetSongById("b2")); },
       "b2"},
  };
  for (const auto& [way, leave, current] : ways) {
    SCOPED_TRACE(way);
    int closings = 0;
    ReachActionPhase();
    ASSERT_TRUE(States().ChangeToSelectSongState());
    screen.ShowAdsSongScreen([&closings] { ++closings; });
    engine.Wait(kOpenSeconds);
    ASSERT_TRUE(ads->IsShowing(AdFormat::Interstitial));
    EXPECT_FALSE(screen.GetNode().IsActive());
    ads->Close();
    engine.Wait(kOpenSeconds);
    EXPECT_TRUE(screen.GetNode().IsActive());
    EXPECT_EQ(Previewed(), "a1");

    leave();
    engine.Wait(kOpenSeconds);
    ASSERT_TRUE(ads->IsShowing(AdFormat::Interstitial));
    EXPECT_TRUE(screen.GetNode().IsActive());
    ads->Close();
    engine.Wait(kOpenSeconds);
    EXPECT_FALSE(screen.GetNode().IsActive());
    EXPECT_TRUE(IsHome());
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(Previewed(), "");
    EXPECT_EQ(SongManager::GetCurrentSong()->id, current);
  }
}

// Each tab's badge counts the new songs of its category that the player has not seen; a tap on a
// row, or on its play button, sees the song.
TEST_F(SongScreenTest, ATabsBadgeCountsTheNewSongsNotSeenYet) {
  struct NewSongsCounted : core::NotificationCounter {
    int NewSongsIn(const std::string& category) override {
      return SongManager::GetNumberNotificationByCategory(category);
    }
  };
  core::NotificationCounter::Use(std::make_unique<NewSongsCounted>());
  std::vector<core::SongInfo> songs = {Song("a1", "A"), Song("a2", "A"), Song("a3", "A"),
                                       Song("b1", "B")};
  for (const char* id : {"a2", "a3", "b1"}) {
    std::ranges::find(songs, id, &core::SongInfo::id)->isNewSong = true;
  }
  Load(songs);
  MakeCurrent("a1");
  Open();
  const auto badge = [](std::string_view category) {
    Node& node = *Tab(category).GetNode().Find("Badge");
    return node.IsActive() ? node.Find("Text")->Get<Label>()->Text() : "";
  };
  EXPECT_EQ(badge("A"), "2");
  EXPECT_EQ(badge("B"), "1");
  Tap("a2");
  EXPECT_EQ(badge("A"), "1");
  EXPECT_EQ(badge("B"), "1");
  Tap("Tab:B");
  Tap("Play:b1");
  ASSERT_TRUE(IsHome());
  Open();
  EXPECT_EQ(badge("A"), "1");
  EXPECT_EQ(badge("B"), "");
}

// Unlocking on the song list: a song that videos open counts each video watched to the end, and one
// that coins open is paid for with the screen's Play button.
class SongScreenUnlocks : public SongScreenTest {
 protected:
  SongScreenUnlocks() {
    Load({Song("a1", "A"), Song("video", "A", "Ads", 3), Song("coins", "A", "Currency", 300),
          Song("vip", "A", "Vip")});
    MakeCurrent("a1");
  }

  std::string WatchLabel() const {
    return Row("video")->GetNode().Find("Watch:video")->Find("Text")->Get<Label>()->Text();
  }
  bool IsWatchEnabled() const {
    return Row("video")->GetNode().Find("Watch:video")->Get<core::ButtonExtended>()->IsEnabled();
  }
  static int Videos() { return SongManager::GetUnlockProgress("video"); }
  static int Coins() { return meta::CurrencyManager::GetCurrencyValue(meta::CurrencyType::Coin); }
  static bool Says(std::string_view text) {
    return std::ranges::any_of(driver::ListVisibleNodes(), [text](const driver::VisibleNode& node) {
      return node.text == text;
    });
  }
};

TEST_F(SongScreenUnlocks, EachVideoWatchedToTheEndCountsAndTheLastOnePlaysTheSong) {
  SongManager::SetUnlockProgress("video", 1);
  Open();
  EXPECT_EQ(WatchLabel(), "1/3");
  const auto watch = [this](bool toTheEnd) {
    engine.Tap("Watch:video");
    ASSERT_TRUE(engine.WaitUntil([this] { return ads->IsShowing(AdFormat::Rewarded); }, 1));
    EXPECT_FALSE(IsWatchEnabled());
    if (toTheEnd) ads->EarnReward();
    ads->Close();
    engine.Wait(kOpenSeconds);
  };

  watch(false);
  EXPECT_EQ(Videos(), 1);
  EXPECT_TRUE(IsWatchEnabled());
  watch(true);
  EXPECT_EQ(Videos(), 2);
  EXPECT_EQ(WatchLabel(), "2/3");
  EXPECT_EQ(State(), GameState::SelectSong);
  watch(true);
  EXPECT_EQ(Videos(), 3);
  EXPECT_EQ(SongManager::GetCurrentSong()->id, "video");
  EXPECT_TRUE(IsHome());
  EXPECT_FALSE(screen.GetNode().IsActive());
}

// Where no video is needed the answer comes at once, and it must not find the button still
// waiting for it.
TEST_F(SongScreenUnlocks, AVideoAnsweredAtOnceLeavesTheWatchButtonFree) {
  core::SettingManager::SetBool(core::SettingName::RemoveRewardAds, true);
  Open();
  engine.Tap("Watch:video");
  engine.Wait(kOpenSeconds);
  EXPECT_EQ(Videos(), 1);
  EXPECT_EQ(WatchLabel(), "1/3");
  EXPECT_TRUE(IsWatchEnabled());
}

TEST_F(SongScreenUnlocks, ThePlayButtonPaysForASongWhenTheCoinsAreThere) {
  meta::CurrencyManager::AddCurrency(meta::CurrencyType::Coin, 200, true,
                                     core::CurrencyEarnLocation::none);
  Open();
  EXPECT_FALSE(Row("coins")->GetNode().Find("Play:coins")->IsActive());
  Tap("coins");
  Tap("Play");
  EXPECT_EQ(Coins(), 200);
  EXPECT_FALSE(SongManager::IsPlayable(*SongManager::GetSongById("coins")));
  EXPECT_EQ(State(), GameState::SelectSong);

  meta::CurrencyManager::AddCurrency(meta::CurrencyType::Coin, 300, true,
                                     core::CurrencyEarnLocation::none);
  Tap("Play");
  EXPECT_EQ(Coins(), 200);
  EXPECT_TRUE(SongManager::IsPlayable(*SongManager::GetSongById("coins")));
  EXPECT_EQ(SongManager::GetCurrentSong()->id, "coins");
  EXPECT_TRUE(IsHome());
}

TEST_F(SongScreenUnlocks, ASongTheListCannotHaveIsRefusedButAdminsPlayIt) {
  Open();
  Tap("Play:vip");
  EXPECT_TRUE(Says("This not is not available for playing"));
  EXPECT_EQ(SongManager::GetCurrentSong()->id, "a1");
  engine.Press(Key::Escape);
  engine.Wait(kOpenSeconds);

  core::SettingManager::SetBool(core::SettingName::AdminMode, true);
  Tap("Play:vip");
  EXPECT_EQ(SongManager::GetCurrentSong()->id, "vip");
  EXPECT_TRUE(IsHome());
}

// A screen wider than the design's gives the extra room to both sides of the list alike, so that
// the rows keep their width. A 768x1024 screen is 1440 design pixels wide, or a hair less.
TEST(SongScreenWidth, TheListGivesTheRoomBeyondTheDesignWidthToItsSides) {
  const auto padding = [](Vec2 screenSize) {
    TestEngine engine{{.device = {.screenSize = screenSize}}};
    screens::SongScreen& screen = Spawn(screens::BuildSongScreen, Scenes::Current());
    screen.GetNode().SetActive(true);
    engine.Step();
    return screen.ListView().padding;
  };
  const Insets design = padding({540, 960});
  EXPECT_EQ(padding({540, 1200}).left, design.left);
  const Insets wide = padding({768, 1024});
  EXPECT_EQ(wide.left - design.left, 180);
  EXPECT_EQ(wide.right - design.right, 180);
}

}  // namespace
}  // namespace purrlo::test
