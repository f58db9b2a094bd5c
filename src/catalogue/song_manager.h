#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/song_records.h"
#include "engine/base/event.h"

namespace purrlo::catalogue {

// The one owner of the songs: it reads the packaged catalogue, amends it with the remote song
// control, groups it into categories, knows which songs are unlocked, which one is current and
// which comes next, and loads a song's chart and sound for play. A static service.
class SongManager {
 public:
  using OnComplete = std::function<void(bool)>;
  using OnDownloadStart = std::function<void()>;

  static constexpr std::string_view kCatalogueResource = "Json/SongData_Config.json";
  static constexpr std::string_view kChartFolder = "Midi/";
  static constexpr std::string_view kAudioFolder = "audio/";
  static constexpr std::string_view KEY_CURRENT_SONG = "current_song";
  static constexpr std::string_view KEY_SONG_UNLOCKED = "songUnlocked.";
  static constexpr std::string_view KEY_NEW_SONGS = "new_songs_";
  // The catalogue version whose new songs the new-songs pop-up announces.
  static constexpr int newSongsVersion = 87;
  static constexpr std::string_view kImportedSuffix = "_imported";
  // Seconds between two loops of the endless mode.
  static constexpr float endlessModeTimeBreak = 3;

  static inline Event<const core::SongInfo&> OnSongSelected;
  static inline Event<> OnSongChanged;
  static inline Event<> OnLoadCompleted;
  static inline Event<> OnTutorialFinished;
  static inline Event<const core::SongInfo&> onSongImported;

  // The catalogue: song_catalogue.cpp and song_control.cpp.

  // Reads the packaged catalogue in the next frame, once a run, and follows remote configuration.
  static void Initialize();
  static bool IsInitialized();
  // What the reading of the catalogue does with it; Initialize calls it.
  static void LoadCatalogue(const JsonSongData& data);
  static void ApplySongControl(std::string_view controlData);

  static const SongList& GetListSongs();
  static const SongList& GetTutorialSongs();
  static const SongList& GetTestSongs();
  static const SongList& GetLocalSongs();
  // Null for a name that is no category.
  static const SongList* GetListSongByCategory(std::string_view category);
  static const std::vector<std::string>& GetListSongCategory();
  static std::string GetCategoryBySong(std::string_view songId);
  static const std::string& CategoryDefault();
  static const std::string& CategoryTest();
  static const std::string& CategoryLocal();
  // The main list alone is searched.
  static SongRef GetSongById(std::string_view id);
  static SongRef GetFirstSong();
  static int GetFirstIndex();
  static void SortListSong(SongList& list);

  static void CountNumberNewSong();
  static int GetNumberNewSong();
  static int GetNumberNotificationByCategory(std::string_view category);
  static SongList GetNewSongs();
  static void SetShowNewSongs();
  static bool CheckShowNewSongs();

  // Unlocks and the current song: song_unlocks.cpp and current_song.cpp.

  static bool IsSongUnlocked(const core::SongInfo& song);
  static int GetUnlockProgress(std::string_view songId);
  static void SetUnlockProgress(std::string_view songId, int value);
  static void UnlockSong(const core::SongInfo& song);
  static void CountNumberSongUnlocked();
  static int TotalSongUnlocked();
  static bool IsSongVisible(const core::SongInfo& song);
  static bool IsPlayable(const core::SongInfo& song);

  static void LoadCurrentSong();
  static SongRef GetCurrentSong();
  static SongRef GetCurrentSongNotNull();
  static void SetCurrentSong(const SongRef& song);

  static void SelectSong(const SongRef& song);
  static void SelectSong(const SongRef& song, std::string_view category);
  static void ReselectCurrentSong();
  static SongRef GetCurrentlySelectedSong();
  static SongRef GetSelectedSongByCategory(std::string_view category);
  static void ClearSelectedSong();
  static const std::string& SelectedCategory();
  static void SetSelectedCategory(std::string_view category);

  static bool IsTutorialSong();
  static void FinishTutorial();
  static SongRef GetNextSong();
  static bool IsEndlessMode();
  static void SetEndlessMode(bool isEndless);

  static void ImportSong(const std::string& filePath);
  static SongRef AddLocalSong(const std::string& filePath);
  static std::string RemoveSpecialCharacters(std::string_view text);

  // Loading for play: song_loading.cpp.

  // Reads the chart, downloading it first if need be, then loads the sound likewise, behind the
  // download pop-up while anything downloads. Calls `onComplete` once: true when the song's chart
  // has a playable note and its sound is ready. On failure the song that was loaded before is
  // current again, with its own chart.
  static void LoadSongForPlaying(const SongRef& song, OnComplete onComplete, bool forceLoad = false,
                                 bool invokeReadMidiFinishEventIfLoaded = false,
                                 OnDownloadStart onDownloadStart = {});
  static bool IsDataAvailable(const core::SongInfo& song);
  static bool IsAudioAvailable(const core::SongInfo& song);
  static void ShowDownloadError();
};

}  // namespace purrlo::catalogue
