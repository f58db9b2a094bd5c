/*
 * Checks a download request, fetches the file into the song folder and reports the outcome.
 * DownloadAudio and DownloadFile both turn away offline devices and paths outside that folder,
 * then share Fetch, which runs the web request on the manager's component. For a sound, the bytes
 * are also decoded into a clip, which goes to the caller and then to the listeners under the
 * request id. DownloadFile answers through its callbacks alone. LoadAudio is the way back from
 * disk and uses no network.
 */
#include "catalogue/downloads/download_manager.h"

#include "catalogue/song_files.h"

#include <fmt/format.h>

#include "catalogue/downloads/song_folder.h"
#include "core/game_system.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/ref.h"
#include "engine/net/web.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/system/device.h"

namespace purrlo::catalogue {
namespace {

namespace fs = std::filesystem;
using core::GameSystem;
using core::LogLevel;

// A Ref, so that Instance can tell when the manager is gone and make another.
PerRun<Ref<DownloadManager>> instance;

bool IsOffline() {
  return Device::Current().reachability == Reachability::None;
}

void LogRefused(const fs::path& filePath) {
  GameSystem::Log(fmt::format("Download refused, outside the song folder: {}", filePath.string()),
                  LogLevel::Error);
}

void LogFailure(const std::string& url, const fs::path& filePath, const WebResult& result) {
  // A stall is tested first, so that a stalled download which had received some bytes is not
  // logged as one that could not be saved. A failure with a body means that bytes came but storing
  // them failed; without one, the transfer itself failed.
  if (result.hasStalled) {
    // Whatever the log's threshold.
    engine::Log::Error("Download timeout");
  } else if (!result.body.empty()) {
    GameSystem::Log(fmt::format("Can not save downloaded file, will be deleted: {}. Error:{}",
                                filePath.string(), result.error),
                    LogLevel::Error);
  } else {
    GameSystem::Log(fmt::format("Download error: {} url = {}", result.error, url), LogLevel::Error);
  }
}

}  // namespace

DownloadManager& DownloadManager::Instance() {
  if (DownloadManager* running = instance->Get()) return *running;
  auto& made = Scenes::Current().AddChild("[@DownloadManager]").Add<DownloadManager>();
  *instance = made;
  return made;
}

// The newest is the one that runs downloads; an older one goes on with its own.
void DownloadManager::OnCreate() {
  *instance = *this;
  // A manager placed directly under the root is left where it is; one made inside a scene has to
  // be kept, or it would go with that scene.
  if (GetNode().Parent() != &Scenes::Root()) Scenes::KeepAcrossLoads(GetNode());
}

// The prefix keeps a song's two sounds apart for listeners: song "abc" has "songDownload.abc" for
// the full sound and "songPreview.abc" for the preview.
std::string DownloadManager::SongRequestId(std::string_view songId) {
  return "songDownload." + std::string(songId);
}

std::string DownloadManager::PreviewRequestId(std::string_view songId) {
  return "songPreview." + std::string(songId);
}

fs::path DownloadManager::GetFilePath(std::string_view fileName, std::string_view extension) {
  return SongFolder::FileIn(fileName, extension);
}

// One rule for the names of a song's files, shared with the loading of songs.
fs::path DownloadManager::GetDataPath(std::string_view fileName) {
  return song_files::GetDataPath(fileName);
}

fs::path DownloadManager::GetAudioPath(std::string_view fileName) {
  return song_files::GetAudioPath(fileName);
}

bool DownloadManager::CheckDownloadedData(std::string_view fileName, std::string_view) {
  const fs::path file = GetDataPath(fileName);
  // A name whose path leads outside the song folder counts as not downloaded, even if a file
  // exists there.
  return SongFolder::Holds(file) && Files::IsFile(file);
}

bool DownloadManager::CheckDownloadedAudio(std::string_view fileName, std::string_view) {
  const fs::path file = GetAudioPath(fileName);
  return SongFolder::Holds(file) && Files::IsFile(file);
}

bool DownloadManager::CheckOfflineAvailable(std::string_view fileName, std::string_view extension) {
  return Files::IsFile(GetFilePath(fileName, extension));
}

void DownloadManager::CheckFolderExists(const fs::path& folder) {
  const fs::path full = folder.is_absolute() ? folder : DataFolder::Path(folder.string());
  // The error is dropped and nothing is thrown, so a caller does not learn here that the folder
  // could not be made.
  std::error_code ignored;
  fs::create_directories(full, ignored);
}

std::string DownloadManager::GetAudioPathForLoading(std::string_view fileName) {
  return SongFolder::ToUrl(GetAudioPath(fileName));
}

std::string DownloadManager::GetFullPathOnPlatform(const std::string& combinedPath) {
  GameSystem::Log("Get Full path on platform for LOCAL SONGS ONLY.", LogLevel::Debug);
  // A relative path names a built-in song and is returned unchanged. A full path becomes an
  // address on Android and iOS and stays a plain path elsewhere.
  if (!fs::path(combinedPath).is_absolute()) {
    GameSystem::Log("Not qualified path, built-in song: " + combinedPath, LogLevel::Debug);
    return combinedPath;
  }
  const Platform platform = Device::Current().platform;
  const bool isPhone = platform == Platform::Android || platform == Platform::IOS;
  return isPhone ? SongFolder::ToUrl(combinedPath) : combinedPath;
}

// Expects callers to have checked the connection and the folder already, since it tests neither.
// `onDone` must not be empty: it is called without a test, with an empty body after a failure.
void DownloadManager::Fetch(const std::string& url, const fs::path& filePath, OnProgress onProgress,
                            std::function<void(bool, std::string)> onDone) {
  GameSystem::Log("download start:" + url, LogLevel::Debug);
  // The request saves straight to `filePath`, so its folder has to exist first.
  CheckFolderExists(filePath.parent_path());
  // The file appears whole, or not at all, just before onDone.
  Web::Get(Instance(), {.url = url,
                        .saveAs = filePath,
                        .stallSeconds = kStallSeconds,
                        .stallClock = Clock::Game,
                        .onProgress = std::move(onProgress),
                        .onDone = [url, filePath, onDone = std::move(onDone)](WebResult result) {
                          if (!result.Succeeded()) {
                            LogFailure(url, filePath, result);
                            onDone(false, {});
                            return;
                          }
                          onDone(true, std::move(result.body));
                        }});
}

void DownloadManager::DownloadAudio(const std::string& url, const fs::path& filePath,
                                    const std::string& requestId, OnClip onComplete) {
  // Offline, the caller gets an empty clip and the listeners get OnFileDownloadComplete, in place
  // of the start and audio events.
  if (IsOffline()) {
    if (onComplete) onComplete({});
    OnFileDownloadComplete.Raise(requestId, false);
    return;
  }
  // The shared ending for refusal, failure and success: the caller is answered first, then the
  // listeners. An empty clip stands for failure in both.
  const auto finish = [requestId, onComplete = std::move(onComplete)](const AudioClip& clip) {
    if (onComplete) onComplete(clip);
    OnAudioDownloadComplete.Raise(requestId, clip);
  };
  // A refused path ends with OnAudioDownloadComplete but without a start event, so a listener must
  // accept an end whose start it did not hear.
  if (!SongFolder::Holds(filePath)) {
    LogRefused(filePath);
    finish({});
    return;
  }
  // Raised before the request is made, so listeners hear of the start ahead of its progress or its
  // end.
  OnDownloadStart.Raise(requestId);
  Fetch(
      url, filePath, [requestId](float progress) { OnDownloadProgress.Raise(requestId, progress); },
      [filePath, finish](bool succeeded, std::string body) {
        if (!succeeded) return finish({});
        // The clip is named after the file without its extension: "abc.mp3" gives "abc".
        AudioClip clip = AudioClip::FromBytes(filePath.stem().string(), std::move(body));
        // A transfer can succeed and still bring no sound, for example a web page sent in its
        // place. By now the file is already stored, so it has to be removed again.
        if (!clip) {
          GameSystem::Log("Can not get clip from downloaded file : " + filePath.string(),
                          LogLevel::Error);
          // Or it would pass for a download next time.
          Files::Remove(filePath);
          return finish({});
        }
        GameSystem::Log("Download successful. Write to " + filePath.string(), LogLevel::Debug);
        finish(clip);
      });
}

void DownloadManager::DownloadFile(const std::string& url, const fs::path& filePath,
                                   OnProgress onProgress, OnSuccess onComplete) {
  if (!onComplete) onComplete = [](bool) {};
  if (IsOffline()) return onComplete(false);
  if (!SongFolder::Holds(filePath)) {
    LogRefused(filePath);
    return onComplete(false);
  }
  // The content is not examined: stored bytes count as success, whatever they hold. `onProgress`
  // is passed on as it came, possibly empty.
  Fetch(url, filePath, std::move(onProgress),
        [filePath, onComplete = std::move(onComplete)](bool succeeded, const std::string&) {
          if (succeeded) {
            GameSystem::Log("Download successful. Write to " + filePath.string(), LogLevel::Debug);
          }
          onComplete(succeeded);
        });
}

// Takes its arguments by value because a coroutine may run after the caller's own strings are
// gone. It has no wait of its own: the file is read and the callback called in one step.
Routine DownloadManager::LoadAudio(std::string path, OnClip onComplete) {
  AudioClip clip = AudioClip::FromFile(SongFolder::FromUrl(path));
  if (clip) {
    GameSystem::Log(fmt::format("Load audio {} result={}", path, clip.Name()), LogLevel::Debug);
  } else {
    GameSystem::Log(fmt::format("Load audio failed: {} error:{}", path, clip.Error()),
                    LogLevel::Error);
  }
  // The clip is moved away last, after the log has read its name or error. A failed load still
  // calls back, with an empty clip.
  if (onComplete) onComplete(std::move(clip));
  co_return;
}

}  // namespace purrlo::catalogue
