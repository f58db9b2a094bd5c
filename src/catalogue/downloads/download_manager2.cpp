/*
 * Fetches a song's sound and chart into files named after its title, or reads them back when they
 * are already stored. A sound request starts the chart's first, then reads the stored sound or
 * goes on to the web. Results go to the caller's callbacks, and the progress and success of a
 * sound from the web are also raised as static events. A path has to pass SongFolder::Holds before
 * it is read, a folder is made for it or a request is sent. The current component and the chart
 * reader share one static state.
 */
#include "catalogue/downloads/download_manager2.h"

#include "catalogue/downloads/song_folder.h"
#include "core/game_system.h"
#include "core/popups/popup_manager.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/ref.h"
#include "engine/net/web.h"
#include "engine/scene/node.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/system/device.h"

namespace purrlo::catalogue {
namespace {

namespace fs = std::filesystem;
using core::GameSystem;
using core::LogLevel;
using core::SongInfo;

struct State {
  Ref<DownloadManager2> instance;
  // Empty until UseChartReader is called; until then DownloadMidi passes over a packaged chart
  // without reading it.
  DownloadManager2::ChartReader readChart;
};
PerRun<State> state;

// Also a failed read, so that its caller hears of it.
WebResult ReadStored(const fs::path& file) {
  std::optional<std::string> content = Files::Read(file);
  if (!content) return {.error = "cannot read " + file.string()};
  return {.body = std::move(*content)};
}

}  // namespace

DownloadManager2* DownloadManager2::Instance() {
  return state->instance.Get();
}

void DownloadManager2::UseChartReader(ChartReader readChart) {
  state->readChart = std::move(readChart);
}

// The first component keeps its place: a later copy returns before the assignment, so Instance()
// goes on giving the first. The test against `this` keeps a component that is already registered
// from destroying itself.
void DownloadManager2::OnCreate() {
  DownloadManager2* first = Instance();
  if (first != nullptr && first != this) {
    GetNode().Destroy();
    return;
  }
  state->instance = *this;
}

// The title is the key to the stored files, so two songs with the same title share them.
std::string DownloadManager2::GetFileName(const SongInfo& songInfo) {
  return songInfo.name;
}

// The title "Moon" with MP3 gives "Songs/Moon.mp3" below the data folder. Nothing is checked here:
// "../x" gives "Songs/../x.mp3", which Holds then refuses.
fs::path DownloadManager2::GetFilePathInPersistentDataPath(std::string_view fileName,
                                                           std::string_view extension) {
  return SongFolder::FileIn(std::string(SongFolder::kName) + std::string(fileName), extension);
}

bool DownloadManager2::IsOfflineAvailable(const SongInfo& songInfo, std::string_view extension) {
  const fs::path file = GetFilePathInPersistentDataPath(GetFileName(songInfo), extension);
  // Holds comes first, so that a title leading out of the folder never makes some other file count
  // as a stored song.
  return SongFolder::Holds(file) && Files::IsFile(file);
}

// On Android and iOS `path` is ignored and the address is built anew from the name and extension,
// so both must describe the same file as `path`. Readers here pass the answer through
// SongFolder::FromUrl, which takes either form.
std::string DownloadManager2::GetPersistentPathOnPlatform(const std::string& path,
                                                          std::string_view fileName,
                                                          std::string_view extension) {
  const Platform platform = Device::Current().platform;
  if (platform != Platform::Android && platform != Platform::IOS) return path;
  return SongFolder::ToUrl(GetFilePathInPersistentDataPath(fileName, extension));
}

// A relative folder is taken as below the data folder, an absolute one as it stands.
void DownloadManager2::CheckFolderExistsInPersistentDataPath(const fs::path& folder) {
  const fs::path full = folder.is_absolute() ? folder : DataFolder::Path(folder.string());
  if (!Files::IsFolder(full)) {
    GameSystem::Log(full.string() + " DOES NOT EXIST. Create directory now.", LogLevel::Warning);
    // With an error code to fill, create_directories reports a failure there instead of throwing.
    std::error_code ignored;
    fs::create_directories(full, ignored);
  }
  GameSystem::Log(full.string() + " EXISTS", LogLevel::Warning);
}

bool DownloadManager2::DeleteDownloadedSongs() {
  GameSystem::Log("Delete all downloaded song", LogLevel::Error);
  return !Files::Remove(SongFolder::Path());
}

void DownloadManager2::DownloadMp3(const SongInfo& songInfo, OnProgress onProgressCallback,
                                   OnCompleteCallback onCompleteCallback,
                                   OnDownloadError onDownloadError,
                                   std::function<void()> onDownloadStarted) {
  // The chart is asked for on every call, before the sound's own checks, so it comes even when the
  // sound is packaged or stored. With empty callbacks, this caller hears nothing of how it went.
  DownloadMidi(songInfo, {}, {});
  if (songInfo.offlineAudio) {
    engine::Log::Error(
        "Loading mp3 offline, in side Download mp3. This should not be called. Check DownloadMp3 "
        "calls.");
    // Its caller still hears that no sound comes.
    if (onDownloadError) onDownloadError();
    return;
  }
  const std::string name = GetFileName(songInfo);
  if (IsOfflineAvailable(songInfo, MP3)) {
    GameSystem::Log(name + " already exists in persistent data path. Loading it from storage...",
                    LogLevel::Debug);
    const fs::path file = GetFilePathInPersistentDataPath(name, MP3);
    const std::string path = GetPersistentPathOnPlatform(file.string(), name, MP3);
    GameSystem::Log("Load mp3 from persistent data path: " + path, LogLevel::Warning);
    // A stored sound is handed over before this method returns. A failed read comes this way too,
    // as a result with its error set and not through onDownloadError, so the callback has to look
    // at the result.
    if (onCompleteCallback) onCompleteCallback(ReadStored(SongFolder::FromUrl(path)), songInfo);
    return;
  }
  // Called only when the sound is not stored. An error can still follow, since the path is checked
  // after this.
  if (onDownloadStarted) onDownloadStarted();
  DownloadMp3FromUrl(songInfo, std::move(onProgressCallback), std::move(onCompleteCallback),
                     std::move(onDownloadError));
}

// The common end of a refused and a failed sound download. The caller's callback runs before the
// pop-up is shown.
void DownloadManager2::FailMp3(const OnDownloadError& onError) {
  if (onError) onError();
  core::PopupManager::ShowErrorWithTranslation("title_sorry", "message_download_song_error");
  GameSystem::Log("Download Mp3 Canceled.", LogLevel::Warning);
}

void DownloadManager2::DownloadMp3FromUrl(const SongInfo& song, OnProgress onProgress,
                                          OnCompleteCallback onComplete, OnDownloadError onError) {
  GameSystem::Log("Download from URL Mp3 url is: " + song.fileAudio, LogLevel::Warning);
  const fs::path file = GetFilePathInPersistentDataPath(GetFileName(song), MP3);
  // Checked before the folder is made, or a title such as "../../x" would create folders outside
  // the song folder.
  if (!SongFolder::Holds(file)) {
    GameSystem::Log("Download refused, outside the song folder: " + file.string(), LogLevel::Error);
    return FailMp3(onError);
  }
  // The file's own parent, not just the song folder: the title "a/b" is stored as "Songs/a/b.mp3"
  // and needs "Songs/a".
  CheckFolderExistsInPersistentDataPath(file.parent_path());
  // Holds copies of the song and the callback, because the request can outlive the references
  // passed in.
  const auto report = [song, onProgress](float progress) {
    if (onProgress) onProgress(progress);
    OnDownloadMp3ProgressEvent.Raise(song, progress);
  };
  Web::Get(*this, {.url = song.fileAudio,
                   .saveAs = file,
                   .stallSeconds = kStallSeconds,
                   .stallClock = Clock::Game,
                   .onProgress = report,
                   .onDone = [song, file, report, onComplete, onError](WebResult result) {
                     if (!result.Succeeded()) return FailMp3(onError);
                     // Listeners get a full bar before the completion callback, and the finished
                     // event comes last.
                     report(1);
                     GameSystem::Log("Download successful. Write to " + file.string(),
                                     LogLevel::Warning);
                     if (onComplete) onComplete(result, song);
                     OnDownloadMp3FinishedEvent.Raise(song);
                   }});
}

void DownloadManager2::DownloadMidi(const SongInfo& songInfo, OnProgress onProgress,
                                    OnCompleteDownloadMidi onCompleteDownloadMidi) {
  // Calling an empty std::function throws, so a missing callback becomes one that does nothing,
  // and the paths below can call it unchecked.
  if (!onCompleteDownloadMidi) onCompleteDownloadMidi = [](const WebResult&) {};
  if (songInfo.offlineData) {
    if (state->readChart) state->readChart(songInfo);
    return;
  }
  const std::string name = GetFileName(songInfo);
  const fs::path file = GetFilePathInPersistentDataPath(name, TXT);
  if (IsOfflineAvailable(songInfo, TXT)) {
    GameSystem::Log(name + " already exists in persistent data path. Loading it from storage...",
                    LogLevel::Debug);
    const std::string path = GetPersistentPathOnPlatform(file.string(), name, TXT);
    GameSystem::Log("Load MIDI from persistent data path: " + path, LogLevel::Warning);
    WebResult stored = ReadStored(SongFolder::FromUrl(path));
    GameSystem::Log("Load midi from " + path + " finished ", LogLevel::Warning);
    return onCompleteDownloadMidi(stored);
  }
  GameSystem::Log("Download from URL Text/Midi path is: " + songInfo.fileData, LogLevel::Warning);
  if (!SongFolder::Holds(file)) {
    GameSystem::Log("Download refused, outside the song folder: " + file.string(), LogLevel::Error);
    return onCompleteDownloadMidi({.error = "outside the song folder"});
  }
  CheckFolderExistsInPersistentDataPath(file.parent_path());
  Web::Get(*this, {.url = songInfo.fileData,
                   .saveAs = file,
                   .stallSeconds = kStallSeconds,
                   .stallClock = Clock::Game,
                   .onProgress = std::move(onProgress),
                   .onDone = [onCompleteDownloadMidi](WebResult result) {
                     // A failed request may have brought part of the chart; emptied, the body
                     // cannot be taken for a whole one, while the error still reaches the
                     // callback.
                     if (!result.Succeeded()) result.body.clear();
                     onCompleteDownloadMidi(result);
                   }});
}

}  // namespace purrlo::catalogue
