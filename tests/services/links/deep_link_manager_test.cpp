/*
 * Checks how links that reach the game are logged, how the query of a link is split into pairs,
 * and when a song named by a link is opened. Links come in as the engine's start link or through
 * Links::OnReceived. OpenSong is called directly, against a list of one song, while the test puts
 * its conditions in place one after the other.
 */
#include "services/links/deep_link_manager.h"

#include <gmock/gmock.h>

#include "core/settings/setting_manager.h"
#include "core/states/states_manager.h"
#include "engine/desktop/links.h"
#include "engine/scene/scenes.h"
#include "services/links/linked_songs.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using services::DeepLinkManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Params = DeepLinkManager::Params;

constexpr const char* kLink = "purrlo://open?song=biscuit_parade";

// Keeps the lines that begin with the link prefix, in the order they were logged, so that other
// log output can't upset the exact comparisons.
std::vector<std::string> LinkLines(const TestEngine& engine) {
  std::vector<std::string> lines;
  for (const std::string& line : engine.LogLines()) {
    if (line.starts_with("onDeepLinkActivated")) lines.push_back(line);
  }
  return lines;
}

TEST(DeepLinks, AreOnlyWrittenInTheLogAndNameNoSong) {
  TestEngine engine;
  Spawn(services::BuildDeepLinkManager, Scenes::Root());
  // "[none]" is what the URL reads before a link has come; after a start link it reads as an empty
  // string, as the next test shows.
  EXPECT_EQ(DeepLinkManager::DeeplinkURL(), "[none]");
  EXPECT_THAT(LinkLines(engine), IsEmpty());

  // The same link twice has to give two lines, so repeats are not dropped.
  Links::OnReceived.Raise(kLink);
  Links::OnReceived.Raise(kLink);
  EXPECT_THAT(LinkLines(engine), ElementsAre("onDeepLinkActivated: url = " + std::string(kLink),
                                             "onDeepLinkActivated: url = " + std::string(kLink)));
  EXPECT_EQ(DeepLinkManager::GetDeepLinkSongId(), "");
}

TEST(DeepLinks, TheLinkThatStartedTheGameIsWrittenInTheLogToo) {
  // The engine has the link before the manager is spawned and the test raises no event, so the
  // manager has to pick it up by itself.
  TestEngine engine({.startLink = kLink});
  Spawn(services::BuildDeepLinkManager, Scenes::Root());
  EXPECT_THAT(LinkLines(engine), ElementsAre(HasSubstr(kLink)));
  EXPECT_EQ(DeepLinkManager::DeeplinkURL(), "");
  EXPECT_EQ(DeepLinkManager::GetDeepLinkSongId(), "");
}

TEST(DeepLinks, TheQueryKeepsThePairsThatHaveANameAndAValue) {
  // The query begins at the first question mark and a pair is split at its first equals sign, so
  // "note=a=b?c" gives "a=b?c". In the fifth case "song=" has no value, "=x" no name, "flag" no
  // equals sign and "&&" holds an empty piece. Of the two songs left, the first wins: "b", not
  // "c".
  const std::pair<const char*, Params> cases[] = {
      {kLink, {{"song", "biscuit_parade"}}},
      {"purrlo://open", {}},
      {"purrlo://open?", {}},
      {"purrlo://open?song=a&from=mail", {{"song", "a"}, {"from", "mail"}}},
      {"purrlo://open?song=&=x&flag&&song=b&song=c", {{"song", "b"}}},
      {"purrlo://open?note=a=b?c", {{"note", "a=b?c"}}},
  };
  for (const auto& [link, params] : cases) EXPECT_EQ(DeepLinkManager::ReadQuery(link), params);
}

// A song list of one song, which is ready once the test says so.
class OneSong : public services::LinkedSongs {
 public:
  explicit OneSong(std::vector<std::string>& diary) : diary_(diary) { song_.id = "biscuit_parade"; }

  bool IsCatalogueInitialized() override { return isInitialized; }
  // Points into this object, so the result is valid as long as the list lives; an unknown id gives
  // null.
  const core::SongInfo* FindSong(std::string_view id) override {
    return id == song_.id ? &song_ : nullptr;
  }
  void SetCurrentSong(const core::SongInfo& song) override {
    diary_.push_back("current " + song.id);
  }

  bool isInitialized = false;

 private:
  core::SongInfo song_;
  std::vector<std::string>& diary_;
};

TEST(DeepLinks, TheSongOpenerWaitsForTheTutorialAndTheSongList) {
  TestEngine engine;
  std::vector<std::string> diary;
  auto songs = std::make_unique<OneSong>(diary);
  // Taken before the move, as the test goes on switching isInitialized after the list has been
  // handed over.
  OneSong& list = *songs;
  services::LinkedSongs::Use(std::move(songs));
  DeepLinkManager::onDeepLinkSong.Listen(
      ThisRun(), [&diary](const core::SongInfo& song) { diary.push_back("opened " + song.id); });

  // Each of these three calls lacks something: first the passed tutorial, then a ready list, then
  // a known song. None may leave a trace in the diary.
  list.isInitialized = true;
  DeepLinkManager::OpenSong("biscuit_parade");
  core::SettingManager::SetBool(core::SettingName::TutorialPassed, true);
  list.isInitialized = false;
  DeepLinkManager::OpenSong("biscuit_parade");
  list.isInitialized = true;
  DeepLinkManager::OpenSong("no_such_song");
  EXPECT_THAT(diary, IsEmpty());

  // Now the states manager is all that is missing, and the call still does nothing, nor is it made
  // up for later: the diary ends with one pair of lines, not two.
  DeepLinkManager::OpenSong("biscuit_parade");
  auto& states = Scenes::Root().AddChild("States").Add<core::StatesManager>();
  engine.Step();
  ASSERT_TRUE(states.ChangeGameState(core::GameState::Home));
  DeepLinkManager::OpenSong("biscuit_parade");
  // The order counts: the song is made current before the listeners of onDeepLinkSong hear of it.
  EXPECT_THAT(diary, ElementsAre("current biscuit_parade", "opened biscuit_parade"));
}

}  // namespace
}  // namespace purrlo::test
