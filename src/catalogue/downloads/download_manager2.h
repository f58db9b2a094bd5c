#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/records/song_info.h"
#include "engine/base/event.h"
#include "engine/net/web_result.h"
#include "engine/scene/component.h"

namespace purrlo::catalogue {

// The older downloader, which names a song's files by its title and reports through callbacks of
// its own. Song loading does not use it; what the game does use is DeleteDownloadedSongs. One
// exists per scene: a second copy destroys itself.
//
// As with DownloadManager, a download that would write outside the song folder fails, and each
// stalls by itself after kStallSeconds without a byte.
class DownloadManager2 : public Component {
 public:
  static constexpr std::string_view TXT = ".mid";
  static constexpr std::string_view MP3 = ".mp3";
  static constexpr double kStallSeconds = 10;

  using OnProgress = std::function<void(float)>;
  // The finished request: its body is the file's content.
  using OnCompleteCallback = std::function<void(const WebResult&, const core::SongInfo&)>;
  using OnDownloadError = std::function<void()>;
  // Also after a failure, which the result carries.
  using OnCompleteDownloadMidi = std::function<void(const WebResult&)>;
  using ChartReader = std::function<void(const core::SongInfo&)>;

  static inline Event<core::SongInfo, float> OnDownloadMp3ProgressEvent;
  static inline Event<core::SongInfo> OnDownloadMp3FinishedEvent;

  static DownloadManager2* Instance();
  // What reads a packaged chart, which the note floor does.
  static void UseChartReader(ChartReader readChart);

  void DownloadMp3(const core::SongInfo& songInfo, OnProgress onProgressCallback,
                   OnCompleteCallback onCompleteCallback, OnDownloadError onDownloadError,
                   std::function<void()> onDownloadStarted);
  void DownloadMidi(const core::SongInfo& songInfo, OnProgress onProgress,
                    OnCompleteDownloadMidi onCompleteDownloadMidi);

  static bool IsOfflineAvailable(const core::SongInfo& songInfo, std::string_view extension);
  static std::string GetFileName(const core::SongInfo& songInfo);
  static std::filesystem::path GetFilePathInPersistentDataPath(std::string_view fileName,
                                                               std::string_view extension);
  // A stored file as the platform loads it; `path` itself on the desktop.
  static std::string GetPersistentPathOnPlatform(const std::string& path, std::string_view fileName,
                                                 std::string_view extension);
  static void CheckFolderExistsInPersistentDataPath(const std::filesystem::path& folder);
  // Every downloaded song file, of both downloaders, charts, sounds and previews.
  // False when some stayed.
  static bool DeleteDownloadedSongs();

 private:
  void OnCreate() override;

  void DownloadMp3FromUrl(const core::SongInfo& song, OnProgress onProgress,
                          OnCompleteCallback onComplete, OnDownloadError onError);
  static void FailMp3(const OnDownloadError& onError);
};

}  // namespace purrlo::catalogue
