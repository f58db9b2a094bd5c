// The windows that interrupt or follow a song, open over the room: the revive offer, the pause
// window, and the next song to play or to unlock; in English, German and Japanese.

#include <fmt/core.h>

#include "catalogue/song_manager.h"
#include "engine/draw/canvas.h"
#include "engine/text/translations.h"
#include "gallery/opener.h"
#include "gallery/poster.h"
#include "meta/shop/shop_manager.h"
#include "screens/next_song/next_song_layout.h"
#include "screens/pause/pause_layout.h"
#include "screens/revive/revive_layout.h"

namespace purrlo::gallery {
namespace {

// Where the shelves stand, as a share of the screen's height, and the cats from the middle.
constexpr float kShelfLine = 0.28f;
constexpr float kShelfHeight = 54;
constexpr float kSideMiddle = 266;

// The room of a song, its two cats in the mood of the window, on a canvas of its own.
void BuildRoom(Node& root, const char* mood) {
  Node& canvas = AddCanvas(root, "Room", {0});
  Node& line = canvas.AddChild("Line");
  line.Rect().Place({0.5f, kShelfLine}, {0, 0}, {0, 0});
  Show(line, {0, 0}, "rooms/default/wall");
  Show(line, {0, 0}, "rooms/default/table");
  for (const float side : {-1.f, 1.f}) {
    const Vec2 feet{side * kSideMiddle, -kShelfHeight};
    Show(line, feet - Vec2(0, 4), "props/shelf");
    auto& cat =
        AddAt(line, feet)
            .Add<Skeleton>(side < 0 ? "plump" : "slender", side < 0 ? "Brown_Cat" : "White_Cat");
    cat.facing = -side;
    cat.Play(mood, {.loops = true});
  }
}

// The catalogue of one song, which is then the next to play.
void OfferSong(const std::string& id, const std::string& name, bool isLocked) {
  core::SongInfo song;
  song.id = id;
  song.name = name;
  song.enabled = true;
  song.unlockType = isLocked ? "Ads" : "Free";
  song.price = isLocked ? 2 : 0;
  catalogue::JsonSongData data;
  data.listSongs = {song};
  catalogue::SongManager::LoadCatalogue(data);
}

template <typename Screen>
Page ScreenPage(std::string name, const std::string& language, const char* mood,
                Screen& (*build)(Node&), const std::function<void()>& before = {}) {
  return {std::move(name), [=](Node& root) {
            Translations::SetLanguage(language);
            meta::ShopManager::Initialize();
            if (before) before();
            BuildRoom(root, mood);
            Screen& screen = build(AddCanvas(root, "HomeCanvas"));
            root.Add<Opener>([&screen] { screen.Show(); });
          }};
}

}  // namespace

void AddInterruptPages(Pages& pages) {
  for (const std::string language : {"English", "German", "Japanese"}) {
    const std::string suffix = language == "English" ? "" : "-" + language;
    pages.push_back(ScreenPage("revive" + suffix, language, "miss", screens::BuildReviveScreen));
    pages.push_back(ScreenPage("pause" + suffix, language, "idle", screens::BuildPauseScreen));
    pages.push_back(ScreenPage("next-song" + suffix, language, "listening",
                               screens::BuildNextSongScreen,
                               [] { OfferSong("windowsill_waltz", "Windowsill Waltz", false); }));
    pages.push_back(ScreenPage(
        "next-song-locked" + suffix, language, "listening", screens::BuildNextSongScreen, [] {
          OfferSong("sardine_samba", "Sardine Samba at the Fish Market (Extended Mix)", true);
        }));
  }
}

}  // namespace purrlo::gallery
