#include "screens/songs/file_browser.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "catalogue/song_manager.h"
#include "core/game_system.h"
#include "core/popups/back_press_handler.h"
#include "driver/visible_nodes.h"
#include "engine/scene/scenes.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/device_storage.h"
#include "engine/storage/preferences.h"
#include "engine/system/device.h"
#include "engine/text/translations.h"
#include "screens/songs/file_browser_layout.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

namespace fs = std::filesystem;

using screens::FileBrowser;
using testing::ElementsAre;
using testing::IsEmpty;

// Long enough for the browser to come in, and for a row that was just tapped to take taps again.
constexpr double kSettleSeconds = 0.6;

void Touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream{file};
}

// The browser over an empty scene with the managers that it works with. Without a desktop, the
// only storage root is the data folder, where each test makes the folders it browses.
class Browser : public testing::Test {
 protected:
  Browser() {
    Translations::SetLanguage("English");
    StartScene();
    fs::create_directories(music);
  }

  void StartScene() {
    Spawn(BuildManagers, Scenes::Current());
    browser = &Spawn(screens::BuildFileBrowser, Scenes::Current());
    engine.Step();
  }

  static void BuildManagers(Node& scene) {
    Node& managers = scene.AddChild("Managers");
    managers.Add<core::GameSystem>();
    managers.AddChild("BackPressHandler").Add<core::BackPressHandler>();
  }

  void Open() {
    browser->Show();
    engine.Wait(kSettleSeconds);
  }

  // By its path, or by the name of a control.
  void Choose(const fs::path& row) {
    engine.Tap(row.string());
    engine.Wait(kSettleSeconds);
  }

  // The titles of the rows that can be tapped, from the top.
  static std::vector<std::string> ShownRows() {
    std::vector<driver::VisibleNode> rows;
    for (driver::VisibleNode& node : driver::ListVisibleNodes()) {
      const bool isRow = node.name == "GoUp" || node.name.starts_with(Root().string());
      if (isRow && node.isTappable) rows.push_back(std::move(node));
    }
    std::ranges::sort(rows, {}, [](const driver::VisibleNode& row) { return row.rect.min.y; });
    std::vector<std::string> titles;
    for (const driver::VisibleNode& row : rows) titles.push_back(row.text);
    return titles;
  }

  // What the card names the list after.
  std::string Heading() const {
    return browser->GetNode().Find("Folder")->GetAllBelow<Label>().front()->Text();
  }

  static fs::path Root() { return DataFolder::Root(); }

  TestEngine engine;
  FileBrowser* browser = nullptr;
  const fs::path music = Root() / "Music";
};

TEST_F(Browser, ListsTheFoldersAndTheMidiFilesThatHaveTheirMp3) {
  for (const char* file : {"a.mid", "a.mp3", "b.mid", "c.mp3", "d.midi", "d.mp3", "e.MID", "e.mp3",
                           "f.mid", "f.ogg", "notes.txt"}) {
    Touch(music / file);
  }
  for (const char* folder : {"alpha", "Beta", ".hidden", "..."}) {
    fs::create_directories(music / folder);
  }
  Preferences::SetString(FileBrowser::CURRENT_DIRECTORY, music.string());

  Open();
  // Sorted as the bytes go, upper case first.
  EXPECT_THAT(ShownRows(), ElementsAre("Go Up", "Beta", "alpha", "a", "d"));
  EXPECT_EQ(Heading(), "Music");
}

// A collection of charts, of which few have their sound. (Looking for each chart's sound among all
// the files froze the game for seconds: the benchmarks time the listing.)
TEST_F(Browser, ListsAFolderOfThousandsOfCharts) {
  constexpr int kCharts = 10'000;
  constexpr int kChartsPerSound = 100;
  for (int i = 0; i < kCharts; ++i) {
    const std::string name = "chart" + std::to_string(i);
    Touch(music / (name + ".mid"));
    if (i % kChartsPerSound == 0) Touch(music / (name + ".mp3"));
  }
  Preferences::SetString(FileBrowser::CURRENT_DIRECTORY, music.string());

  browser->Show();
  engine.Step();
  EXPECT_EQ(browser->GetNumberOfCells(), 1 + kCharts / kChartsPerSound);
}

TEST_F(Browser, GoesUpToTheParentAndFromAStorageRootToTheRoots) {
  fs::create_directories(music / "Cats");
  Open();
  EXPECT_THAT(ShownRows(), ElementsAre(Root().filename().string()));
  EXPECT_EQ(Heading(), "Where are your songs?");

  Choose(Root());
  Choose(music);
  EXPECT_THAT(ShownRows(), ElementsAre("Go Up", "Cats"));
  Choose("GoUp");
  EXPECT_THAT(ShownRows(), ElementsAre("Go Up", "Music"));
  Choose("GoUp");
  EXPECT_THAT(ShownRows(), ElementsAre(Root().filename().string()));

  Choose(Root());
  Choose(music);
  Choose("Home");
  EXPECT_THAT(ShownRows(), ElementsAre(Root().filename().string()));
  EXPECT_EQ(Heading(), "Where are your songs?");
}

TEST_F(Browser, OpensInTheLastFolderOpenedAfterARestartWhileItIsThere) {
  Touch(music / "Cats" / "Purr.mid");
  Touch(music / "Cats" / "Purr.mp3");
  Open();
  Choose(Root());
  Choose(music);
  Choose(music / "Cats");
  // Going up is not remembered.
  Choose("GoUp");

  engine.Restart();
  StartScene();
  Open();
  EXPECT_THAT(ShownRows(), ElementsAre("Go Up", "Purr"));

  fs::remove_all(music / "Cats");
  engine.Restart();
  StartScene();
  Open();
  EXPECT_THAT(ShownRows(), ElementsAre(Root().filename().string()));
}

// Other people's folders, and one that has gone since it was listed.
TEST_F(Browser, AFolderThatCannotBeReadShowsTheWayBack) {
  const fs::path locked = music / "Locked";
  const fs::path gone = music / "Gone";
  Touch(locked / "a.mid");
  Touch(locked / "a.mp3");
  fs::create_directories(gone);
  Preferences::SetString(FileBrowser::CURRENT_DIRECTORY, music.string());
  Open();

  fs::permissions(locked, fs::perms::none);
  fs::remove_all(gone);
  Choose(gone);
  EXPECT_THAT(ShownRows(), ElementsAre("Go Up"));
  Choose("GoUp");
  EXPECT_THAT(ShownRows(), ElementsAre("Go Up", "Locked"));
  // The superuser reads it all the same.
  Choose(locked);
  EXPECT_EQ(ShownRows().size(), geteuid() == 0 ? 2 : 1);
  EXPECT_EQ(ShownRows().front(), "Go Up");
  fs::permissions(locked, fs::perms::owner_all);
}

TEST_F(Browser, ANameThatIsNotUtf8IsShownWithReplacementsAndImportsAsItIs) {
  const std::string broken = "Purr\xff\xfe";
  Touch(music / (broken + ".mid"));
  Touch(music / (broken + ".mp3"));
  fs::create_directories(music / ("Folder\xc3"));
  Preferences::SetString(FileBrowser::CURRENT_DIRECTORY, music.string());
  std::vector<std::string> imported;
  const Scope listening;
  catalogue::SongManager::onSongImported.Listen(
      listening, [&](const core::SongInfo& song) { imported.push_back(song.fileData); });

  Open();
  EXPECT_THAT(ShownRows(), ElementsAre("Go Up", "Folder\uFFFD", "Purr\uFFFD\uFFFD"));
  // What a script is told of the screen is text.
  for (const driver::VisibleNode& node : driver::ListVisibleNodes()) {
    EXPECT_NO_THROW(nlohmann::json({node.name, node.text}).dump());
  }
  Choose(music / "Purr\uFFFD\uFFFD.mid");
  EXPECT_THAT(imported, ElementsAre((music / (broken + ".mid")).string()));
}

TEST_F(Browser, ChoosingASongFileImportsItAndTheBackControlAndKeyClose) {
  Touch(music / "Purr.mid");
  Touch(music / "Purr.mp3");
  Preferences::SetString(FileBrowser::CURRENT_DIRECTORY, music.string());
  std::vector<std::string> imported;
  const Scope listening;
  catalogue::SongManager::onSongImported.Listen(
      listening, [&](const core::SongInfo& song) { imported.push_back(song.fileData); });

  const struct {
    const char* way;
    std::function<void(TestEngine&)> close;
  } ways[] = {
      {"song file", [this](TestEngine& run) { run.Tap((music / "Purr.mid").string()); }},
      {"back control", [](TestEngine& run) { run.Tap("Back"); }},
      {"back key", [](TestEngine& run) { run.Press(Key::Escape); }},
  };
  for (const auto& [way, close] : ways) {
    SCOPED_TRACE(way);
    Open();
    EXPECT_EQ(core::BackPressHandler::Top(), browser);
    close(engine);
    engine.Wait(kSettleSeconds);
    EXPECT_FALSE(browser->IsShown());
    EXPECT_EQ(core::BackPressHandler::Top(), nullptr);
  }
  EXPECT_THAT(imported, ElementsAre((music / "Purr.mid").string()));
}

TEST_F(Browser, ListsNothingUntilThePlayerLetsItReadTheStorage) {
  Device::Current().mayReadStorage = false;
  int questions = 0;
  const Scope listening;
  DeviceStorage::OnPermissionRequested.Listen(listening, [&] { ++questions; });

  Open();
  EXPECT_EQ(questions, 1);
  EXPECT_THAT(ShownRows(), IsEmpty());

  // The player answers the system's question, and comes back.
  Device::Current().mayReadStorage = true;
  engine.SetFocus(false);
  engine.SetFocus(true);
  engine.Wait(kSettleSeconds);
  EXPECT_THAT(ShownRows(), ElementsAre(Root().filename().string()));
  EXPECT_EQ(questions, 1);
}

}  // namespace
}  // namespace purrlo::test
