/*
 * Keeps track of the current song, the selection in the list and the running tutorial, in the
 * shared state that Songs() returns. LoadCurrentSong makes the first choice; SetCurrentSong
 * changes it later, saves the id and tells the listeners. Selecting is separate: it requests a
 * preview and leaves the current song as it is. An imported file becomes a song in `localSongs`
 * through AddLocalSong, under a cleaned and unique id.
 */
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "catalogue/previews/preview_manager.h"
#include "catalogue/scores_manager.h"
#include "catalogue/song_manager.h"
#include "catalogue/song_state.h"
#include "core/game_system.h"
#include "core/settings/setting_manager.h"
#include "engine/storage/preferences.h"
#include "services/analytics/analytics_manager.h"
#include "services/links/deep_link_manager.h"

// The current song, the selection in the song list, the tutorial, the next song and the import.
namespace purrlo::catalogue {
namespace {

using core::GameSystem;
using core::LogLevel;
using core::SettingManager;
using core::SettingName;

// Null is an expected result, as when no id was saved: LoadCurrentSong then falls back to the head
// of the list.
SongRef SavedSong() {
  const std::string savedId = Preferences::GetString(SongManager::KEY_CURRENT_SONG);
  if (savedId.empty()) return nullptr;
  return SongManager::GetSongById(savedId);
}

bool IsAsciiKept(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.';
}

// The UTF-16 units that a UTF-8 byte begins: none for a continuation byte, two for a character
// beyond the basic plane.
int UnitsBegunBy(unsigned char byte) {
  // Continuation bytes have the form 10xxxxxx, and lead bytes from 0xF0 begin four-byte
  // characters. So "é" (C3 A9) counts 1 + 0, and an emoji such as F0 9F 98 80 counts 2 + 0 + 0 +
  // 0.
  if ((byte & 0xC0) == 0x80) return 0;
  if (byte >= 0xF0) return 2;
  return 1;
}

// Two files of one name in different folders are different songs, and must not share an id.
std::string UniqueImportedId(const std::string& id) {
  const SongList& local = Songs().localSongs;
  const auto isTaken = [&](const std::string& candidate) {
    return std::ranges::any_of(local, [&](const SongRef& song) { return song->id == candidate; });
  };
  std::string unique = id;
  // Tries the id itself, then "_2", "_3" and so on: with "a" and "a_2" taken, the result is "a_3".
  // Cleaning can also make different names equal, as "a b" and "a-b" both become "a_b".
  for (int copy = 2; isTaken(unique); ++copy) unique = fmt::format("{}_{}", id, copy);
  return unique;
}

// One file is one song, by whichever folders its path goes.
bool IsSameFile(const std::string& imported, const std::string& filePath) {
  if (imported == filePath) return true;
  std::error_code isMissing;
  // With an error_code the call returns false instead of throwing when a file cannot be examined,
  // for instance because it was deleted. Such paths match by equal text alone.
  return std::filesystem::equivalent(imported, filePath, isMissing);
}

}  // namespace

// The order of choice is the linked song, the tutorial's song while the tutorial is not passed,
// the saved song, then the head of the sorted list. The song is assigned directly and not through
// SetCurrentSong, so the saved id is not overwritten here and OnSongChanged is not raised.
void SongManager::LoadCurrentSong() {
  SongState& songs = Songs();
  songs.currentSong = nullptr;
  const std::string linkedId = services::DeepLinkManager::GetDeepLinkSongId();
  if (SongRef linked = linkedId.empty() ? nullptr : GetSongById(linkedId)) {
    songs.currentSong = linked;
  } else if (!songs.listSongData.empty()) {
    songs.currentSong = SavedSong();
    // Must come before the fallback below, which takes the front of the list.
    SortListSong(songs.listSongData);
    if (!SettingManager::GetBool(SettingName::TutorialPassed) && !songs.tutorialSongs.empty()) {
      songs.isTutorial = true;
      songs.currentSong = songs.tutorialSongs.front();
    }
    if (!songs.currentSong) songs.currentSong = songs.listSongData.front();
  }
  if (songs.currentSong) services::AnalyticsManager::SetSongInfo(*songs.currentSong);
  // Raised even when no song was found, so listeners must expect a null current song.
  OnLoadCompleted.Raise();
  GameSystem::Log(fmt::format("SongDataManager.OnInitialized:{}",
                              songs.currentSong ? songs.currentSong->id : ""),
                  LogLevel::Debug);
}

SongRef SongManager::GetCurrentSong() {
  return Songs().currentSong;
}

SongRef SongManager::GetCurrentSongNotNull() {
  if (SongRef current = Songs().currentSong) {
    GameSystem::Log("Current song = " + current->name, LogLevel::Warning);
    return current;
  }
  // The fallback is returned but not stored: the current song stays null.
  SongRef first = GetFirstSong();
  GameSystem::Log(
      "Current song is null, return first song on the list " + (first ? first->name : ""),
      LogLevel::Error);
  return first;
}

void SongManager::SetCurrentSong(const SongRef& song) {
  if (!song) return;
  GameSystem::Log("Song manager current song = " + song->id, LogLevel::Warning);
  // State and preferences are written before the event, so a listener that asks for the current
  // song gets the new one.
  Songs().currentSong = song;
  Preferences::SetString(KEY_CURRENT_SONG, song->id);
  Preferences::Save();
  OnSongChanged.Raise();
}

void SongManager::SelectSong(const SongRef& song) {
  if (!song) return;
  // Stored before the event, so that its listeners can read the selection back.
  Songs().currentlySelectedSong = song;
  OnSongSelected.Raise(*song);
  PreviewManager::RequestPreview(*song, false);
}

void SongManager::SelectSong(const SongRef& song, std::string_view category) {
  if (!song) return;
  GameSystem::Log(fmt::format("SelectSong:{} = {}", category, song->id), LogLevel::Error);
  // Recorded before the other overload raises OnSongSelected, so listeners already find the new
  // entry of this category.
  Songs().selectedSongsByCategory.insert_or_assign(std::string(category), song);
  SelectSong(song);
}

void SongManager::ReselectCurrentSong() {
  if (SongRef selected = Songs().currentlySelectedSong) {
    SelectSong(selected);
    return;
  }
  GameSystem::Log("currently selected song is null", LogLevel::Error);
  // SelectSong ignores null, so this is harmless when there is no first song either.
  SelectSong(GetCurrentSongNotNull());
}

SongRef SongManager::GetCurrentlySelectedSong() {
  return Songs().currentlySelectedSong;
}

SongRef SongManager::GetSelectedSongByCategory(std::string_view category) {
  const auto& selected = Songs().selectedSongsByCategory;
  const auto found = selected.find(category);
  return found != selected.end() ? found->second : nullptr;
}

void SongManager::ClearSelectedSong() {
  // Forgets the choices by category. `currentlySelectedSong` stays, so ReselectCurrentSong still
  // finds it.
  Songs().selectedSongsByCategory.clear();
}

const std::string& SongManager::SelectedCategory() {
  return Songs().selectedCategory;
}

void SongManager::SetSelectedCategory(std::string_view category) {
  Songs().selectedCategory = category;
}

bool SongManager::IsTutorialSong() {
  return Songs().isTutorial;
}

void SongManager::FinishTutorial() {
  if (!Songs().isTutorial) return;
  Songs().isTutorial = false;
  SettingManager::SetBool(SettingName::TutorialPassed, true);
  SettingManager::SaveAll();
  // The flag is cleared and the setting saved before this call, so listeners of OnSongChanged
  // already see the tutorial as over. This also saves the first song's id as the current one.
  SetCurrentSong(GetFirstSong());
  OnTutorialFinished.Raise();
}

SongRef SongManager::GetNextSong() {
  const SongList& list = Songs().listSongData;
  const SongRef& current = Songs().currentSong;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const core::SongInfo& song = *list[i];
    if (!song.enabled) continue;
    // The first enabled song with a negative high score, or one that is not playable, wins even if
    // it stands before the current one. If A, B and C are enabled and playable with scores of 0 or
    // more, and B is current, A is passed over and C is returned. With the last song current there
    // is no successor, and the result is null.
    if (ScoresManager::GetHighScore(song.id) < 0 || !IsPlayable(song)) return list[i];
    if (current && song.id == current->id && i + 1 < list.size()) return list[i + 1];
  }
  return nullptr;
}

// Endless mode waits until the tutorial is passed, and a flag stored before then is cleared.
bool SongManager::IsEndlessMode() {
  if (!SettingManager::GetBool(SettingName::TutorialPassed)) {
    SettingManager::SetBool(SettingName::IsEndless, false);
  }
  return SettingManager::GetBool(SettingName::IsEndless);
}

void SongManager::SetEndlessMode(bool isEndless) {
  // Until the tutorial is passed, a request for endless mode is stored as false.
  const bool isAllowed = SettingManager::GetBool(SettingName::TutorialPassed);
  SettingManager::SetBool(SettingName::IsEndless, isEndless && isAllowed);
}

// Only the song screen takes an imported song; with none open, nothing is imported.
void SongManager::ImportSong(const std::string& filePath) {
  // Checked before the song is added, so an import that nobody takes leaves no entry in
  // `localSongs`.
  if (!onSongImported.HasListeners()) return;
  onSongImported.Raise(*AddLocalSong(filePath));
}

SongRef SongManager::AddLocalSong(const std::string& filePath) {
  SongList& local = Songs().localSongs;
  for (const SongRef& song : local) {
    // Importing a file again returns the song made the first time, with its id unchanged.
    if (song->isLocal && IsSameFile(song->fileData, filePath)) return song;
  }
  // For "/music/My Song.mid" the id begins with "My_Song", the name is "My Song #" and the sound's
  // path is "/music/My Song.mp3", beside the chart.
  const std::filesystem::path path(filePath);
  const std::string base = path.stem().string();
  std::filesystem::path audio = path;
  audio.replace_extension(".mp3");

  auto song = std::make_shared<core::SongInfo>();
  song->index = 0;
  song->id = UniqueImportedId(RemoveSpecialCharacters(base) + std::string(kImportedSuffix));
  song->name = base + " #";
  song->fileData = filePath;
  song->fileAudio = audio.string();
  song->cover = base;
  song->unlockType = "Free";
  song->filePreview = song->fileAudio;
  song->isLocal = true;
  song->offlineAudio = true;
  song->offlineData = true;
  song->enabled = true;
  local.push_back(song);
  return song;
}

// Puts one '_' for each UTF-16 unit it replaces, not for each byte: "Olé!" becomes "Ol__",
// although "é" takes two bytes.
std::string SongManager::RemoveSpecialCharacters(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      kept += IsAsciiKept(c) ? c : '_';
    } else {
      kept.append(UnitsBegunBy(byte), '_');
    }
  }
  return kept;
}

}  // namespace purrlo::catalogue
