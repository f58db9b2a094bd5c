/*
 * Loads the song catalogue from the packaged resource and answers questions about it. Initialize
 * subscribes to remote configuration and hosts a routine that reads the resource and passes it to
 * LoadCatalogue, which fills the shared SongState, sorts it, groups it by category and applies the
 * remote song control. The control may arrive before or after that point; the isInitialized and
 * songControlApplied flags settle which side applies it. The main list and the category lists
 * point to the same song objects, so a change to a song's fields shows in both.
 */
#include <fmt/core.h>

#include <algorithm>
#include <exception>

#include "catalogue/song_manager.h"
#include "catalogue/song_state.h"
#include "core/badges/notification_count.h"
#include "core/game_system.h"
#include "core/settings/setting_manager.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/routine.h"
#include "engine/storage/preferences.h"
#include "engine/system/resources.h"
#include "services/remote/remote_config.h"

namespace purrlo::catalogue {
namespace {

using core::GameSystem;
using core::NotificationCount;
using core::NotificationType;
using services::RemoteConfig;

PerRun<SongState> state;

SongList SharedSongs(const std::vector<core::SongInfo>& songs) {
  SongList list;
  list.reserve(songs.size());
  for (const core::SongInfo& song : songs) list.push_back(std::make_shared<core::SongInfo>(song));
  return list;
}

// Rebuilds the category lists from the main list. Songs are appended in main-list order, so the
// main list must be sorted first for the category lists to come out sorted.
void ProcessSongData() {
  SongState& songs = *state;
  songs.listSongDataByCategories.clear();
  for (const SongRef& song : songs.listSongData) {
    // Looked up afresh for each song, since adding a category can move the lists and leave an
    // earlier pointer dangling.
    SongList* list = CategoryList(songs, song->category);
    if (list == nullptr)
      list = &songs.listSongDataByCategories.emplace_back(song->category, SongList()).second;
    list->push_back(song);
  }
  songs.listCategories.clear();
  for (const auto& [category, list] : songs.listSongDataByCategories) {
    songs.listCategories.push_back(category);
  }
  // The test and local categories are offered even when no main-list song carries them. The search
  // keeps a name that a song already brought from appearing twice.
  for (const std::string& name : {songs.categoryTest, songs.categoryLocal}) {
    if (std::ranges::find(songs.listCategories, name) == songs.listCategories.end()) {
      songs.listCategories.push_back(name);
    }
  }
  songs.listCategoriesCombined = {std::string(kCategoryAll), songs.categoryTest,
                                  songs.categoryLocal};
}

// The text that remote configuration hands on when it applies its values, so that either order
// of start-up applies the same control. In the editor, before remote configuration is ready, the
// packaged control stands in.
std::string RemoteSongControl() {
  if (RemoteConfig::IsReady()) {
    // A missing value becomes empty text, which ApplySongControl ignores without marking a control
    // as applied.
    return RemoteConfig::GetStringConfig(RemoteConfig::SONG_CONTROL).value_or("");
  }
  return RemoteConfig::LoadDefaultSongControl();
}

bool IsCountedNew(const core::SongInfo& song) {
  return song.enabled && song.isNewSong &&
         !NotificationCount::IsNotificationCleared(NotificationType::NewSongs, song.id);
}

Routine LoadSongFromResource() {
  co_await NextFrame();
  try {
    const std::string text = Resources::Read(SongManager::kCatalogueResource);
    const JsonSongData data = ReadSongData(text);
    SongManager::LoadCatalogue(data);
  } catch (const std::exception& failure) {
    Log::Info("SongManager: the catalogue cannot be read: {}", failure.what());
  }
  // Reached after a failure too, as the exception ends in the handler above. When the resource
  // cannot be read, isInitialized stays false, because only LoadCatalogue sets it.
  state->isLoading = false;
}

void FollowRemoteConfiguration() {
  // Before the catalogue is read, its reading applies the control itself.
  RemoteConfig::OnSongControl.Listen(ThisRun(), [](const std::string& control) {
    if (state->isInitialized) SongManager::ApplySongControl(control);
  });
  RemoteConfig::OnApplied.Listen(ThisRun(), [] {
    if (state->isInitialized) SongManager::LoadCurrentSong();
  });
}

}  // namespace

SongState& Songs() {
  return *state;
}

SongList* CategoryList(SongState& songs, std::string_view category) {
  for (auto& [name, list] : songs.listSongDataByCategories) {
    if (name == category) return &list;
  }
  return nullptr;
}

// The three special names are tested before the ordinary categories, so the test category gives
// testSongs even if main-list songs are grouped under the same name. Null means that no list has
// this name.
SongList* ShownList(SongState& songs, std::string_view category) {
  if (category == songs.categoryTest) return &songs.testSongs;
  if (category == songs.categoryLocal) return &songs.localSongs;
  if (category == kCategoryAll) return &songs.listSongData;
  return CategoryList(songs, category);
}

void SongManager::Initialize() {
  // isLoading covers the time between this call and the end of the routine, when isInitialized is
  // still false. Without it a second call would subscribe the listeners again and start another
  // load.
  if (state->isInitialized || state->isLoading) {
    Log::Write(Severity::Error, "Song already initialized.");
    return;
  }
  state->isLoading = true;
  FollowRemoteConfiguration();
  GameSystem::Host(LoadSongFromResource());
  GameSystem::LogCheckpoint("SongManager.Initialize");
}

bool SongManager::IsInitialized() {
  return state->isInitialized;
}

void SongManager::LoadCatalogue(const JsonSongData& data) {
  SongState& songs = *state;
  songs.listSongData = SharedSongs(data.listSongs);
  songs.tutorialSongs = SharedSongs(data.tutorialSongs);
  songs.testSongs = SharedSongs(data.testSongs);
  songs.categoryDefault = data.defaultCategory;
  songs.categoryTest = data.testCategory;
  songs.categoryLocal = data.localCategory;
  CountNumberSongUnlocked();
  // Must come before ProcessSongData, which copies this order into the category lists.
  SortListSong(songs.listSongData);
  ProcessSongData();
  // From here on the listeners act on their own; until now they left the control to the code
  // below.
  songs.isInitialized = true;

  if (songs.songControlApplied) {
    Log::Write(Severity::Info, "Song control already applied");
  } else if (RemoteConfig::IsReady() || GameSystem::IsEditor()) {
    ApplySongControl(RemoteSongControl());
  }
  // Counted here as well as in ApplySongControl, since that call may be skipped above or return
  // early on empty text.
  CountNumberNewSong();
  LoadCurrentSong();
}

const SongList& SongManager::GetListSongs() {
  return state->listSongData;
}

const SongList& SongManager::GetTutorialSongs() {
  return state->tutorialSongs;
}

const SongList& SongManager::GetTestSongs() {
  return state->testSongs;
}

const SongList& SongManager::GetLocalSongs() {
  return state->localSongs;
}

const SongList* SongManager::GetListSongByCategory(std::string_view category) {
  return ShownList(*state, category);
}

const std::vector<std::string>& SongManager::GetListSongCategory() {
  if (core::SettingManager::GetBool(core::SettingName::ShowSongCategories)) {
    return state->listCategories;
  }
  return state->listCategoriesCombined;
}

// Searches the categories in the order they are shown, and the first list that holds the song
// wins. With the combined categories the first is kCategoryAll, so every main-list song gives that
// name rather than its own category. A song found nowhere gets the first category, or empty text
// when there are none.
std::string SongManager::GetCategoryBySong(std::string_view songId) {
  const std::vector<std::string>& categories = GetListSongCategory();
  for (const std::string& category : categories) {
    const SongList* list = GetListSongByCategory(category);
    if (list == nullptr) continue;
    const bool holds =
        std::ranges::any_of(*list, [&](const SongRef& song) { return song->id == songId; });
    if (holds) return category;
  }
  return categories.empty() ? std::string() : categories.front();
}

const std::string& SongManager::CategoryDefault() {
  return state->categoryDefault;
}

const std::string& SongManager::CategoryTest() {
  return state->categoryTest;
}

const std::string& SongManager::CategoryLocal() {
  return state->categoryLocal;
}

// Searches the main list alone: a song held only as a tutorial, test or local song gives null, as
// does an unknown id.
SongRef SongManager::GetSongById(std::string_view id) {
  for (const SongRef& song : state->listSongData) {
    if (song->id == id) return song;
  }
  return nullptr;
}

SongRef SongManager::GetFirstSong() {
  return state->listSongData.empty() ? nullptr : state->listSongData.front();
}

int SongManager::GetFirstIndex() {
  return state->listSongData.empty() ? 0 : state->listSongData.front()->index;
}

void SongManager::SortListSong(SongList& list) {
  // Stable, so songs with equal indexes keep their present order; a song appended with index 4
  // lands behind those already at 4.
  std::ranges::stable_sort(list, {}, [](const SongRef& song) { return song->index; });
}

void SongManager::CountNumberNewSong() {
  const SongList& list = state->listSongData;
  state->totalNewSong = static_cast<int>(
      std::ranges::count_if(list, [](const SongRef& song) { return IsCountedNew(*song); }));
  NotificationCount::UpdateByNotificationType(NotificationType::NewSongs);
}

int SongManager::GetNumberNewSong() {
  return state->totalNewSong;
}

// Applies the same test as the total, but compares the song's own category, so kCategoryAll is not
// treated as the whole list here.
int SongManager::GetNumberNotificationByCategory(std::string_view category) {
  return static_cast<int>(std::ranges::count_if(state->listSongData, [&](const SongRef& song) {
    return song->category == category && IsCountedNew(*song);
  }));
}

// Wider than the count: disabled songs and those whose notification was cleared are included.
SongList SongManager::GetNewSongs() {
  SongList songs;
  for (const SongRef& song : state->listSongData) {
    if (song->isNewSong) songs.push_back(song);
  }
  return songs;
}

void SongManager::SetShowNewSongs() {
  // The version is part of the key, so raising newSongsVersion makes the mark count as unset
  // again.
  Preferences::SetInt(fmt::format("{}{}", KEY_NEW_SONGS, newSongsVersion), 1);
  Preferences::Save();
}

bool SongManager::CheckShowNewSongs() {
  if (Preferences::GetInt(fmt::format("{}{}", KEY_NEW_SONGS, newSongsVersion)) == 1) return false;
  const int lastVersion = GameSystem::LastVersion();
  // Shown only when coming from an older, known version. If newSongsVersion were 12, a last
  // version of 10 would give true, while 12 or 0 would give false.
  return lastVersion > 0 && lastVersion < newSongsVersion;
}

}  // namespace purrlo::catalogue
