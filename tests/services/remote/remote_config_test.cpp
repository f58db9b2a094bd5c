/*
 * Serves remote values from a local web server and checks what the game makes of them once they
 * are activated. Values travel from Publish through the fetch into RemoteConfig, and from there
 * into the defaults of SettingManager, the banner mode of AdsManager and the events that
 * RemoteConfig raises. Tests that try several values restart the engine for each, so that one
 * activation doesn't colour the next. The expected fallbacks, such as a speed of 6.5, are the
 * built-in values.
 */
#include "services/remote/remote_config.h"

#include <gmock/gmock.h>

#include "engine/storage/preferences.h"
#include "services/ads/ads_manager.h"
#include "services/remote_server.h"

namespace purrlo::test {
namespace {

using core::SettingManager;
using enum core::SettingName;
using services::BannerAdsMode;
using services::RemoteConfig;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class RemoteConfigTest : public testing::Test {
 protected:
  // A fresh run that activates these values.
  void LaunchWith(const Json& values) {
    // The restart comes first, because the activation has to happen in the new run. Values are
    // published before Activate, which starts the fetch and waits until it is over.
    engine.Restart();
    remote.Publish(values);
    RemoteServer::Activate(engine);
  }

  // Members are destroyed in reverse order, so the server outlives the engine that fetches from
  // it.
  RemoteServer remote{{{"adminCode", "271828"}}};
  TestEngine engine{remote.Setup()};
};

TEST_F(RemoteConfigTest, ActivatedValuesBecomeTheDefaultsOfWhatThePlayerLeftAlone) {
  engine.Launch();
  // The player's own choice, made before the activation. The server sends a max_life of 3, yet the
  // setting still reads 5 afterwards.
  SettingManager::SetInt(LifeCount, 5);
  std::vector<std::string> heard;
  RemoteConfig::OnSongControl.Listen(
      ThisRun(), [&](const std::string& json) { heard.push_back("songs " + json); });
  RemoteConfig::OnShopPricing.Listen(ThisRun(), [&](const std::optional<std::string>& json) {
    heard.push_back("shop " + json.value_or("none"));
  });
  RemoteConfig::OnBuildingPricing.Listen(ThisRun(), [&](const std::optional<std::string>& json) {
    heard.push_back("tower " + json.value_or("none"));
  });
  RemoteConfig::OnSurveyControl.Listen(
      ThisRun(), [&](const std::string& json) { heard.push_back("survey " + json); });
  RemoteConfig::OnApplied.Listen(ThisRun(), [&] { heard.emplace_back("applied"); });

  // The song control is sent as a JSON object and the shop pricing as text, and listeners receive
  // both as text. No building pricing is sent, so its listener hears an empty optional, noted as
  // "tower none".
  remote.Publish({{"gameplay_speed", "7,5"},
                  {"max_life", 3},
                  {"touch_sensitivity", 2},
                  {"show_song_categories", false},
                  {"content_direction", 1},
                  {"song_control", {{"songs", Json::array()}}},
                  {"shop_pricing", "[]"},
                  {"demographics_survey", "{}"},
                  {"banner_ads_control", "day_2"}});
  RemoteServer::Activate(engine);

  EXPECT_TRUE(RemoteConfig::IsFetched());
  EXPECT_EQ(SettingManager::GetFloat(MoveSpeed), 7.5f);
  EXPECT_EQ(SettingManager::GetFloat(TouchSensitivity), 2.f);
  EXPECT_EQ(SettingManager::GetInt(ContentDirection), 1);
  EXPECT_EQ(SettingManager::GetInt(LifeCount), 5);
  EXPECT_FALSE(SettingManager::GetBool(ShowSongCategories));
  EXPECT_EQ(services::AdsManager::BannerMode(), BannerAdsMode::day_2);
  // ElementsAre also fixes the order: OnApplied comes last, when the other four events have been
  // raised.
  EXPECT_THAT(
      heard, ElementsAre(R"(songs {"songs":[]})", "shop []", "tower none", "survey {}", "applied"));

  // The new defaults are what a write of the same value leaves unstored.
  SettingManager::SetInt(LifeCount, 3);
  // The server sent false for this setting, so false is now its default and writing it stores
  // nothing.
  SettingManager::SetBool(ShowSongCategories, false);
  EXPECT_FALSE(Preferences::Has("LifeCount"));
  EXPECT_FALSE(Preferences::Has("ShowSongCategories"));
}

// The accepted forms include a plain number, surrounding spaces, a plus sign and an exponent: "
// +1e1 " reads as 10. With its comma taken as a point, "1,000.5" would have two points, so it
// falls back to 6.5. So does "1e39", which is beyond the largest float, about 3.4e38.
TEST_F(RemoteConfigTest, ANumberReadsWithACommaAsItsPointOrElseAsTheDefault) {
  const struct {
    Json remote;
    float speed;
  } cases[] = {
      {"7,5", 7.5f}, {7.5, 7.5f},    {" +1e1 ", 10}, {"1,000.5", 6.5f}, {"nan", 6.5f},
      {"inf", 6.5f}, {"1e39", 6.5f}, {"fast", 6.5f}, {"", 6.5f},
  };
  for (const auto& [value, speed] : cases) {
    LaunchWith({{"gameplay_speed", value}});
    EXPECT_EQ(RemoteConfig::GetFloatConfig(RemoteConfig::GAME_SPEED), speed) << value;
  }

  // 4294967299 is 2^32 + 3, so its low 32 bits are 3. The whole number 3 is also readable as a
  // float, and a key that nobody defined reads as 0.
  LaunchWith({{"max_life", 4294967299}, {"tutorial_fs_ad", "no"}, {"ads_notice_duration", 3}});
  EXPECT_EQ(RemoteConfig::GetIntConfig(RemoteConfig::MAX_LIFE), 3);
  EXPECT_FALSE(RemoteConfig::GetBoolConfig(RemoteConfig::TUTORIAL_FS_AD));
  EXPECT_EQ(RemoteConfig::GetFloatConfig(RemoteConfig::ADS_NOTICE_DURATION), 3);
  EXPECT_EQ(RemoteConfig::GetFloatConfig("unknown"), 0);
}

TEST_F(RemoteConfigTest, AGameplaySpeedOfNothingOrLessIsIgnored) {
  for (const float speed : {0.f, -2.f}) {
    LaunchWith({{"gameplay_speed", speed}});
    EXPECT_EQ(SettingManager::GetFloat(MoveSpeed), 6.5f) << speed;
  }
}

TEST_F(RemoteConfigTest, AFailedFetchStillEndsReadyWithTheBuiltInValues) {
  engine.Launch();
  // Nothing has been published, so the fetch finds no values. Activate still returns, because
  // IsReady turns true after a failure too.
  RemoteServer::Activate(engine);

  EXPECT_TRUE(RemoteConfig::IsReady());
  EXPECT_FALSE(RemoteConfig::IsFetched());
  EXPECT_EQ(RemoteConfig::GetFloatConfig(RemoteConfig::FS_CAPPING_LAST_FS), 15.f);
  // The shop pricing has no built-in text and reads as nullopt, whereas the song control falls
  // back to its default text.
  EXPECT_EQ(RemoteConfig::GetStringConfig(RemoteConfig::SHOP_PRICING), std::nullopt);
  EXPECT_EQ(RemoteConfig::GetStringConfig(RemoteConfig::SONG_CONTROL),
            RemoteConfig::LoadDefaultSongControl());
  EXPECT_EQ(services::AdsManager::BannerMode(), BannerAdsMode::no_banner);
}

TEST_F(RemoteConfigTest, OnlyAContentDirectionForPlayersBecomesTheDefault) {
  for (const int direction : {-1, 0, 1, 2, 3}) {
    LaunchWith({{"content_direction", direction}});
    // Directions 0, 1 and 2 are taken over as they are. For -1 and 3 the setting keeps its default
    // of 2.
    const bool isForPlayers = direction >= 0 && direction < 3;
    EXPECT_EQ(SettingManager::GetInt(ContentDirection), isForPlayers ? direction : 2) << direction;
  }
}

// Case matters, so "Day_2" gives no_banner. The number 3 selects day_2, while "9" matches no mode
// and gives no_banner, as the empty text does.
TEST_F(RemoteConfigTest, ABannerModeIsReadByItsExactNameOrNumber) {
  const struct {
    Json remote;
    BannerAdsMode mode;
  } cases[] = {
      {"day_2", BannerAdsMode::day_2}, {"Day_2", BannerAdsMode::no_banner},
      {"", BannerAdsMode::no_banner},  {3, BannerAdsMode::day_2},
      {"9", BannerAdsMode::no_banner}, {"day_0", BannerAdsMode::day_0},
  };
  for (const auto& [value, mode] : cases) {
    LaunchWith({{"banner_ads_control", value}});
    EXPECT_EQ(services::AdsManager::BannerMode(), mode) << value;
  }
}

TEST_F(RemoteConfigTest, TheAdminCodeComesFromTheDeploymentAndIsNeverLogged) {
  LaunchWith({{"variant_name", "B"}});
  EXPECT_EQ(RemoteConfig::GetStringConfig(RemoteConfig::ADMIN_CODE), "271828");

  // A served admin_code takes precedence over the adminCode of the configuration file, which the
  // first launch fell back on.
  LaunchWith({{"admin_code", "314159"}});
  EXPECT_EQ(RemoteConfig::GetStringConfig(RemoteConfig::ADMIN_CODE), "314159");

  // Only the first launch was sent variant_name, so finding it here shows that the lines outlast
  // the restart. The two checks below therefore cover both launches.
  EXPECT_THAT(engine.LogLines(), Contains(HasSubstr("variant_name=B")));
  EXPECT_THAT(engine.LogLines(), Each(Not(HasSubstr("271828"))));
  EXPECT_THAT(engine.LogLines(), Each(Not(HasSubstr("314159"))));
}

}  // namespace
}  // namespace purrlo::test
