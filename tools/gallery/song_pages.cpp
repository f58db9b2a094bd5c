// The song list and the new-songs window, in a short, a long and a Japanese language: a long list
// with each kind of row (a song played with its record, one locked behind videos at 1/3, one for
// coins, a new one, and one whose preview is coming down), the admin's local tab with the import
// row, the list below a notch and the banner, and the window of new songs over the room.

#include "app/reported_facts.h"
#include "catalogue/downloads/download_manager.h"
#include "catalogue/previews/preview_manager.h"
#include "catalogue/scores_manager.h"
#include "catalogue/song_manager.h"
#include "core/badges/notification_counter.h"
#include "core/game_system.h"
#include "core/settings/setting_manager.h"
#include "core/states/states_manager.h"
#include "engine/motion/tweening.h"
#include "engine/text/translations.h"
#include "gallery/banner.h"
#include "gallery/opener.h"
#include "gallery/pages.h"
#include "gallery/player_data.h"
#include "gameplay/score/scores_manager.h"
#include "gameplay/world/gameplay_world.h"
#include "meta/shop/shop_manager.h"
#include "screens/popups/popup_manager_layout.h"
#include "screens/songs/new_songs_popup_layout.h"
#include "screens/songs/song_screen_layout.h"
#include "services/localization/localized_language.h"

namespace purrlo::gallery {
namespace {

using catalogue::SongManager;
using services::LocalizedLanguage;

// The song whose preview is on its way, and how far it has come.
constexpr const char* kDownloading = "paw_prints";
constexpr float kDownloaded = 0.6f;
// Real seconds: after the list has scrolled to its song, which refreshes every row.
constexpr float kDownloadShownAfter = 0.5f;

struct Made {
  const char* id;
  const char* name;
  const char* category;
  const char* unlockType;
  int price;
  const char* level;
  int best;
  int stars;
  bool isNew = false;
};

const Made kSongs[] = {
    {"biscuit_parade", "Biscuit Parade", "Purrlocats", "Free", 0, "Easy", 1520, 2},
    {"milk_and_cookies", "Milk and Cookies", "Purrlocats", "Free", 0, "Easy", 2380, 3},
    {"paw_prints", "Paw Prints in the Snow", "Purrlocats", "Free", 0, "Medium", -1, 0},
    {"sardine_samba", "Sardine Samba", "Purrlocats", "Currency", 500, "Medium", -1, 0},
    {"can_can", "Can-Can", "Purrlocats", "Ads", 3, "Hard", -1, 0},
    {"sunbeam_nap", "Sunbeam Nap", "Purrlocats", "Free", 0, "Easy", -1, 0, true},
    {"midnight_prowl", "Midnight Prowl", "Purrlocats", "Ads", 1, "Medium", -1, 0},
    {"laser_dot_disco", "Laser Dot Disco Inferno of the Very Long Name", "Purrlocats", "Currency",
     800, "Hard", -1, 0},
    {"windowsill_waltz", "Windowsill Waltz", "Purrlocats", "Free", 0, "Easy", 960, 1},
    {"zoomies", "Zoomies", "Purrlocats", "Currency", 1200, "Hard", -1, 0},
    {"tuna_tango", "Tuna Tango", "Purrlocats", "Free", 0, "Medium", 410, 1},
    {"nap_time", "Nap Time Lullaby", "Purrlocats", "Free", 0, "Easy", -1, 0},
    {"ode_to_joy", "Ode to Joy", "Instrumental", "Free", 0, "Easy", -1, 0},
    {"jingle_bells", "Jingle Bells", "Instrumental", "Currency", 300, "Medium", -1, 0, true},
    {"greensleeves", "Greensleeves", "Instrumental", "Ads", 1, "Easy", -1, 0, true},
};

void LoadSongs() {
  catalogue::JsonSongData data;
  for (const Made& made : kSongs) {
    core::SongInfo song;
    song.id = made.id;
    song.index = static_cast<int>(data.listSongs.size());
    song.name = made.name;
    song.category = made.category;
    song.unlockType = made.unlockType;
    song.price = made.price;
    song.level = made.level;
    song.enabled = true;
    song.offlineAudio = true;
    song.catSong = std::string_view(made.category) == "Purrlocats";
    song.isNewSong = made.isNew;
    if (made.best > 0) catalogue::ScoresManager::RecordHighScore(song, made.best);
    if (made.stars > 0) catalogue::ScoresManager::RecordStarHighScore(song, made.stars);
    data.listSongs.push_back(song);
  }
  SongManager::SetUnlockProgress("can_can", 1);
  SongManager::LoadCatalogue(data);
  SongManager::SetCurrentSong(SongManager::GetSongById("milk_and_cookies"));
}

void BuildManagers(Node& root) {
  KeepPlayerData();
  // The tabs' badges count the new songs as the game does.
  core::NotificationCounter::Use(std::make_unique<app::BadgeCounts>());
  meta::ShopManager::Initialize();
  Node& managers = root.AddChild("Managers");
  managers.Add<core::GameSystem>();
  managers.Add<core::StatesManager>();
  gameplay::BuildScoresManager(managers);
  LoadSongs();
}

void ShowDownloading() {
  const std::string request = catalogue::PreviewManager::GetPreviewId(kDownloading);
  catalogue::DownloadManager::OnDownloadStart.Raise(request);
  catalogue::DownloadManager::OnDownloadProgress.Raise(request, kDownloaded);
}

struct Place {
  bool isAdmin = false;
  // The screen's top that a notch takes, in pixels, with the banner below it.
  float notch = 0;
};

void BuildSongList(Node& root, LocalizedLanguage language, Place place) {
  Translations::SetLanguage(services::LanguageName(language));
  PlaceNotchAndBanner(root, place.notch);
  BuildManagers(root);
  const bool isAdmin = place.isAdmin;
  core::SettingManager::SetBool(core::SettingName::AdminMode, isAdmin);
  screens::SongScreen& screen = screens::BuildSongScreen(root);
  if (isAdmin) SongManager::AddLocalSong("/music/My Tune.mid");
  root.Add<Opener>([&screen, &root, isAdmin] {
    screen.Show();
    if (!isAdmin) {
      tween::After(root, kDownloadShownAfter, ShowDownloading).RealTime();
      return;
    }
    tween::After(root, kDownloadShownAfter, [&root] {
      root.Find("CategoryTabs")
          ->Get<screens::TapButtonCategoryManager>()
          ->SelectButton(SongManager::CategoryLocal());
    }).RealTime();
  });
}

void BuildNewSongs(Node& root, LocalizedLanguage language) {
  Translations::SetLanguage(services::LanguageName(language));
  BuildManagers(root);
  gameplay::BuildGameplayWorld(root);
  core::PopupManager& manager = screens::BuildPopupManager(root);
  screens::NewSongsPopup& popup = screens::BuildNewSongsPopup(manager.GetNode());
  root.Add<Opener>([&popup] { popup.Show({}, {}); });
}

}  // namespace

void AddSongPages(Pages& pages) {
  AddInPictureLanguages(pages, "songs", [](Node& root, LocalizedLanguage language) {
    BuildSongList(root, language, {});
  });
  AddInPictureLanguages(pages, "songs-admin-local", [](Node& root, LocalizedLanguage language) {
    BuildSongList(root, language, {.isAdmin = true});
  });
  AddInPictureLanguages(pages, "songs-banner-notch", [](Node& root, LocalizedLanguage language) {
    BuildSongList(root, language, {.notch = 44});
  });
  AddInPictureLanguages(pages, "new-songs", BuildNewSongs);
}

}  // namespace purrlo::gallery
