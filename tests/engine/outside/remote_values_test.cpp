/*
 * Publishes JSON on a local server and checks which values the game then reads. A fetch takes them
 * from the server or from a cache file in the data folder, and Activate puts them in place over
 * the defaults. The fixture's Fetch runs frames until the callback has come. LivesAfterLaunch
 * plays a whole launch, so the tests can compare launches with a cache of different age, content
 * or URL.
 */
#include "engine/outside/remote_values.h"

#include <gmock/gmock.h>

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "support/config_file.h"
#include "support/test_engine.h"
#include "support/web_server.h"

namespace purrlo::test {
namespace {

using namespace std::chrono_literals;

class RemoteValuesTest : public testing::Test {
 protected:
  void Publish(std::string json) { server.Serve("/remote.json", {.body = std::move(json)}); }

  void Fetch(std::chrono::seconds maxAge) {
    int calls = 0;
    RemoteValues::Fetch(maxAge, [&] { ++calls; });
    // The callback must not come from inside the call, even when the cache can answer.
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(engine.WaitUntil([&] { return calls == 1; }, 60));
  }

  // Starts a run as the game does, and tells how it went: "fetched 3" or "failed 1".
  std::string LivesAfterLaunch(std::chrono::seconds maxAge) {
    engine.Restart();
    RemoteValues::SetDefaults({{"lives", 1}});
    Fetch(maxAge);
    // Called after a failed fetch as well, since the last good values are then still to be had
    // from the cache.
    RemoteValues::Activate();
    return (RemoteValues::LastFetchSucceeded() ? "fetched " : "failed ") +
           RemoteValues::Text("lives").value();
  }

  void AgeCacheBy(std::chrono::seconds age) {
    Json cache = Json::parse(Files::Read(DataFolder::Path("remote_config.json")).value());
    // Moves the time of the fetch into the past, in seconds since 1970. A negative age puts it in
    // the future.
    cache["fetchedAt"] = std::time(nullptr) - age.count();
    engine.Data().Write("remote_config.json", cache.dump());
  }

  WebServer server;
  ConfigFile config{{{"remoteConfigUrl", server.Url("/remote.json")}}};
  TestEngine engine{config.Setup()};
};

TEST_F(RemoteValuesTest, FetchedValuesReplaceTheDefaultsWhenActivated) {
  // A null leaves the default of height in place, while an empty text does replace "A". The float
  // 0.4f has to read as "0.4" and not with the digits that widening it to a double would show.
  RemoteValues::SetDefaults({{"lives", 1}, {"height", 0.4f}, {"stars", true}, {"variant", "A"}});
  Publish(R"({"lives": 3, "height": null, "variant": "", "prices": {"cat": [5]}})");

  Fetch(24h);
  // Fetched but not yet activated, so the default still counts.
  EXPECT_EQ(RemoteValues::Integer("lives"), 1);
  EXPECT_TRUE(RemoteValues::Activate());
  // Nothing new has been fetched since, so there is nothing to activate.
  EXPECT_FALSE(RemoteValues::Activate());

  EXPECT_EQ(RemoteValues::Integer("lives"), 3);
  EXPECT_EQ(RemoteValues::Text("height"), "0.4");
  EXPECT_EQ(RemoteValues::Flag("stars"), true);
  EXPECT_EQ(RemoteValues::Text("variant"), "");
  EXPECT_EQ(RemoteValues::Text("prices"), R"({"cat":[5]})");
  EXPECT_EQ(RemoteValues::Text("unknown"), std::nullopt);
}

TEST_F(RemoteValuesTest, AValueReadsOnlyAsWhatItIs) {
  // Empty braces mean that the value cannot be read as that type. 9007199254740993 is 2^53 + 1,
  // which a double cannot hold, so whole numbers must not pass through one. -3.0 is whole and
  // reads as -3, while 1e300 is whole but too large for 64 bits.
  const struct {
    const char* json;
    std::optional<std::int64_t> integer;
    std::optional<bool> flag;
  } cases[] = {
      {"1", 1, true},          {R"(" 0 ")", 0, false},
      {"-3.0", -3, {}},        {"9007199254740993", 9007199254740993, {}},
      {"false", {}, false},    {R"("Yes")", {}, true},
      {"2.5", {}, {}},         {"1e300", {}, {}},
      {R"("7 cats")", {}, {}}, {R"("nan")", {}, {}},
      {R"("")", {}, {}},
  };
  for (const auto& [json, integer, flag] : cases) {
    Publish(fmt::format(R"({{"key": {}}})", json));
    // An age limit of zero keeps the cache of the previous case from answering.
    Fetch(0s);
    RemoteValues::Activate();
    EXPECT_EQ(RemoteValues::Integer("key"), integer) << json;
    EXPECT_EQ(RemoteValues::Flag("key"), flag) << json;
  }
}

TEST_F(RemoteValuesTest, TheCacheSparesTheServerUntilItExpires) {
  Publish(R"({"lives": 2})");
  EXPECT_EQ(LivesAfterLaunch(24h), "fetched 2");

  Publish(R"({"lives": 3})");
  AgeCacheBy(23h);
  EXPECT_EQ(LivesAfterLaunch(24h), "fetched 2");
  // The cache is 23 hours old with 24 allowed, so the one hit is still that of the first launch.
  EXPECT_EQ(server.Hits("/remote.json"), 1);
  AgeCacheBy(25h);
  EXPECT_EQ(LivesAfterLaunch(24h), "fetched 3");

  Publish(R"({"lives": 4})");
  // A time of fetching that lies in the future, as after the clock was set back, must not keep the
  // cache valid.
  AgeCacheBy(-1000h);
  EXPECT_EQ(LivesAfterLaunch(24h), "fetched 4");

  Publish(R"({"lives": 5})");
  engine.Data().Write("remote_config.json", R"({"url": 7)");
  EXPECT_EQ(LivesAfterLaunch(24h), "fetched 5");

  // The new answer replaces the old one as a whole. "lives" is no longer in it, so the default
  // counts and not the earlier 5.
  Publish("{}");
  EXPECT_EQ(LivesAfterLaunch(0s), "fetched 1");
}

TEST_F(RemoteValuesTest, AFailedFetchKeepsTheLastGoodValuesOfThatUrl) {
  EXPECT_EQ(LivesAfterLaunch(0s), "failed 1");
  Publish(R"({"lives": 2})");
  EXPECT_EQ(LivesAfterLaunch(0s), "fetched 2");

  // Well-formed, but nested 200'000 levels deep, which could exhaust the stack of a parser that
  // calls itself for each level. It has to be refused like the broken texts.
  const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
  const std::string unusable[] = {"",
                                  "<html>Sign in to the Wi-Fi",
                                  "[3]",
                                  R"({"lives": 3)",
                                  "{\"lives\": \"\xff\"}",
                                  R"({"lives": )" + deep + "}"};
  for (const std::string& text : unusable) {
    Publish(text);
    // The 2 comes from the cache, which a bad answer must not overwrite.
    EXPECT_EQ(LivesAfterLaunch(0s), "failed 2") << text.substr(0, 20);
  }

  // The cache belongs to the URL it was fetched from. With another one it must not be used,
  // although 24 hours have not passed.
  for (const std::string& otherUrl : {server.Url("/other.json"), std::string()}) {
    config.Change({{"remoteConfigUrl", otherUrl}});
    EXPECT_EQ(LivesAfterLaunch(24h), "failed 1");
  }
}

}  // namespace
}  // namespace purrlo::test
