#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/base/event.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace purrlo::catalogue {

// Fetches song files and keeps them in "Songs/" of the data folder, so that a song is downloaded
// once and then plays offline. A chart comes as bytes for its caller; a sound as a clip, which the
// caller gets at once and which is kept on disk too. Sound downloads are announced by request id,
// so that the pop-up, the song cells and the preview can each follow the ones they care about.
//
// Every call gets exactly one result. A download that would write outside the song folder is
// refused, and one that fails, stalls or cannot be stored keeps nothing and reports failure.
class DownloadManager : public Component {
 public:
  static constexpr std::string_view DataExtension = ".mid";
  static constexpr std::string_view AudioExtension = ".mp3";
  // A download is given up when no byte has come for so long, from its start or its last byte.
  // Game time: a paused game does not give up.
  static constexpr double kStallSeconds = 10;

  using OnClip = std::function<void(AudioClip)>;
  using OnProgress = std::function<void(float)>;
  using OnSuccess = std::function<void(bool)>;

  // A sound download began; it is online, so it will end with OnAudioDownloadComplete.
  static inline Event<std::string> OnDownloadStart;
  // Once a frame while a sound downloads, from 0 to 1.
  static inline Event<std::string, float> OnDownloadProgress;
  // The clip, or an empty one after a failure.
  static inline Event<std::string, AudioClip> OnAudioDownloadComplete;
  // A sound download refused because the device is offline: always false.
  static inline Event<std::string, bool> OnFileDownloadComplete;

  // The request id of a song's sound, and of its preview.
  static std::string SongRequestId(std::string_view songId);
  static std::string PreviewRequestId(std::string_view songId);

  // The one that runs the downloads, made on first use and kept across scene loads.
  static DownloadManager& Instance();

  // Paths of downloaded files. A file name is a song's id, or its id and "_preview".
  static std::filesystem::path GetFilePath(std::string_view fileName, std::string_view extension);
  static std::filesystem::path GetDataPath(std::string_view fileName);
  static std::filesystem::path GetAudioPath(std::string_view fileName);
  // Whether that file is there. The extension is not looked at: the kind of file says it.
  static bool CheckDownloadedData(std::string_view fileName, std::string_view extension = {});
  static bool CheckDownloadedAudio(std::string_view fileName, std::string_view extension = {});
  static bool CheckOfflineAvailable(std::string_view fileName, std::string_view extension);
  // Makes the folder, below the data folder unless it is a full path, if it is not there.
  static void CheckFolderExists(const std::filesystem::path& folder);
  // The address from which a downloaded sound is loaded.
  static std::string GetAudioPathForLoading(std::string_view fileName);
  // For an imported song's files: a full path as the platform loads it; any other as it is.
  static std::string GetFullPathOnPlatform(const std::string& combinedPath);

  // `onComplete` may be empty.
  static void DownloadAudio(const std::string& url, const std::filesystem::path& filePath,
                            const std::string& requestId, OnClip onComplete);
  // Any file as bytes, for the charts. Both callbacks may be empty.
  static void DownloadFile(const std::string& url, const std::filesystem::path& filePath,
                           OnProgress onProgress, OnSuccess onComplete);
  // A local file, by path or "file://" address, for the caller to run. The clip is empty when the
  // file is no sound.
  static Routine LoadAudio(std::string path, OnClip onComplete);

 private:
  void OnCreate() override;

  static void Fetch(const std::string& url, const std::filesystem::path& filePath,
                    OnProgress onProgress,
                    std::function<void(bool succeeded, std::string body)> onDone);
};

}  // namespace purrlo::catalogue
