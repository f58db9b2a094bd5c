#include <utility>

#include "catalogue/song_deck.h"
#include "catalogue/song_files.h"
#include "catalogue/song_manager.h"
#include "catalogue/song_state.h"
#include "core/game_system.h"
#include "core/popups/popup_manager.h"
#include "engine/storage/files.h"

// Loading a song's chart and sound for play, downloading what is missing.
namespace purrlo::catalogue {
namespace {

using core::GameSystem;
using core::LogLevel;
using core::PopupManager;

// One load for play, carried from step to step.
struct Load {
  SongRef song;
  SongManager::OnComplete onComplete;
  bool forceLoad = false;
  bool announceIfLoaded = false;
  SongManager::OnDownloadStart onDownloadStart;
};

void ShowDownload(Load& load) {
  PopupManager::ShowDownload(*load.song);
  if (load.onDownloadStart) load.onDownloadStart();
}

// A stored download that cannot be read goes, so that the next load fetches it again.
void ForgetStored(const std::filesystem::path& file) {
  GameSystem::Log("Unreadable download removed: " + file.string(), LogLevel::Warning);
  (void)Files::Remove(file);
}

// Leaves the song that was loaded before current, with its own chart; the deck kept its sound.
void RestoreLoadedSong(const SongRef& failed, bool chartReplaced) {
  const SongRef loaded = Songs().loadedSong;
  if (!loaded || loaded == failed) return;
  if (chartReplaced) {
    SongDeck::Current().LoadChart(*loaded, song_files::ChartFileOf(*loaded), false);
  }
  if (SongManager::GetCurrentSong() == failed) SongManager::SetCurrentSong(loaded);
}

void Finish(const Load& load, bool isLoaded, bool chartReplaced) {
  if (isLoaded) {
    Songs().loadedSong = load.song;
  } else {
    RestoreLoadedSong(load.song, chartReplaced);
  }
  if (load.onComplete) load.onComplete(isLoaded);
}

void LoadAudioFile(const Load& load, bool wasFetched) {
  const std::filesystem::path file = song_files::AudioFileOf(*load.song);
  SongDeck::Current().LoadAudio(
      *load.song, file, load.forceLoad, [load, file, wasFetched](bool isLoaded) {
        if (!isLoaded && song_files::IsAudioDownloaded(*load.song) && !file.empty()) {
          ForgetStored(file);
        }
        Finish(load, isLoaded, true);
        // After a download the pop-up closes itself once it sees the sound arrive.
        if (!isLoaded && wasFetched) PopupManager::HideDownload();
      });
}

void LoadAudio(Load load, bool dataDownloading) {
  if (SongManager::IsAudioAvailable(*load.song)) {
    PopupManager::HideDownload();
    LoadAudioFile(load, false);
    return;
  }
  if (!dataDownloading) ShowDownload(load);
  SongFetcher::Current().Fetch(*load.song, SongFileKind::Audio, [load](bool isFetched) {
    if (isFetched) {
      LoadAudioFile(load, true);
      return;
    }
    Finish(load, false, true);
    PopupManager::HideDownload();
  });
}

// False when the chart has no playable note, or cannot be read.
bool ReadChart(const Load& load) {
  const std::filesystem::path file = song_files::ChartFileOf(*load.song);
  const bool isRead =
      !file.empty() && SongDeck::Current().LoadChart(*load.song, file, load.announceIfLoaded);
  if (isRead) return true;
  GameSystem::Log("The chart of " + load.song->id + " has no playable note", LogLevel::Error);
  if (song_files::IsChartDownloaded(*load.song) && !file.empty()) ForgetStored(file);
  return false;
}

void ReadChartThenAudio(Load load, bool dataDownloading) {
  if (!ReadChart(load)) {
    PopupManager::HideDownload();
    Finish(load, false, true);
    return;
  }
  LoadAudio(std::move(load), dataDownloading);
}

}  // namespace

void SongManager::LoadSongForPlaying(const SongRef& song, OnComplete onComplete, bool forceLoad,
                                     bool invokeReadMidiFinishEventIfLoaded,
                                     OnDownloadStart onDownloadStart) {
  Load load{song, std::move(onComplete), forceLoad, invokeReadMidiFinishEventIfLoaded,
            std::move(onDownloadStart)};
  if (!song) {
    if (load.onComplete) load.onComplete(false);
    return;
  }
  if (IsDataAvailable(*song)) {
    ReadChartThenAudio(std::move(load), false);
    return;
  }
  ShowDownload(load);
  // Only the first step shows the pop-up and tells of the download.
  load.onDownloadStart = {};
  SongFetcher::Current().Fetch(*song, SongFileKind::Data, [load](bool isFetched) {
    if (isFetched) {
      ReadChartThenAudio(load, true);
      return;
    }
    PopupManager::HideDownload();
    Finish(load, false, false);
  });
}

bool SongManager::IsDataAvailable(const core::SongInfo& song) {
  return song.offlineData || song.isLocal || song_files::CheckDownloadedData(song.id);
}

bool SongManager::IsAudioAvailable(const core::SongInfo& song) {
  return song.offlineAudio || song.isLocal || song_files::CheckDownloadedAudio(song.id);
}

void SongManager::ShowDownloadError() {
  PopupManager::ShowErrorWithTranslation("title_error", "message_download_song_error");
}

}  // namespace purrlo::catalogue
