#include <gmock/gmock.h>

#include "catalogue/song_manager.h"
#include "core/settings/setting_manager.h"
#include "driver/visible_nodes.h"
#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/text/translations.h"
#include "screens/next_song/next_song_layout.h"
#include "screens/pause/pause_layout.h"
#include "screens/revive/revive_layout.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

// Every word of the windows around a song fits its place and has its letters, whatever the
// language and the shape of the screen. The next song is locked, so its button says the longer
// word.
class SongWindowsInEveryLanguage : public testing::TestWithParam<Vec2> {};

std::vector<std::string> Overflowing() {
  std::vector<std::string> cut;
  for (const driver::VisibleNode& node : driver::ListVisibleNodes()) {
    if (node.overflows) cut.push_back(node.name + ": " + node.text);
  }
  return cut;
}

TEST_P(SongWindowsInEveryLanguage, ReadWhole) {
  for (const std::string& language : core::SettingManager::Languages()) {
    SCOPED_TRACE(language);
    EngineSetup setup;
    setup.device.SetScreen(GetParam());
    TestEngine engine(setup);
    Translations::SetLanguage(language);
    core::SongInfo song;
    song.id = "sardine_samba";
    song.name = "Sardine Samba";
    song.enabled = true;
    song.unlockType = "Ads";
    catalogue::JsonSongData data;
    data.listSongs = {song};
    catalogue::SongManager::LoadCatalogue(data);

    const std::vector<std::function<void(Node&)>> shows = {
        [](Node& canvas) { screens::BuildReviveScreen(canvas).Show(); },
        [](Node& canvas) { screens::BuildPauseScreen(canvas).Show(); },
        [](Node& canvas) { screens::BuildNextSongScreen(canvas).Show(); },
    };
    for (const auto& show : shows) {
      Node& canvas = AddCanvas(Scenes::Current(), "HomeCanvas");
      show(canvas);
      engine.Wait(1);
      EXPECT_THAT(Overflowing(), testing::IsEmpty());
      canvas.Destroy();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, SongWindowsInEveryLanguage,
                         testing::Values(Vec2(540, 960), Vec2(540, 1200), Vec2(768, 1024)));

}  // namespace
}  // namespace purrlo::test
