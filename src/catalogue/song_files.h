#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "core/records/song_info.h"

namespace purrlo::catalogue {

// Where a song's files are kept once they have been downloaded: "Songs/" in the data folder, named
// by the song's id. An id that could name a file outside that folder gives an empty path, and
// such a song can be neither stored nor found.
namespace song_files {

inline constexpr std::string_view kFolder = "Songs";
inline constexpr std::string_view kDataExtension = ".mid";
inline constexpr std::string_view kAudioExtension = ".mp3";
inline constexpr std::string_view kPreviewSuffix = "_preview";

// A file name of one part that stays inside the folder: no separator, no drive, no control
// character, and not empty.
bool IsSafeId(std::string_view id);

// "Songs/" + id + ".mid", ".mp3" and "_preview.mp3" in the data folder.
std::filesystem::path GetDataPath(std::string_view id);
std::filesystem::path GetAudioPath(std::string_view id);
std::filesystem::path GetPreviewPath(std::string_view id);

bool CheckDownloadedData(std::string_view id);
bool CheckDownloadedAudio(std::string_view id);

// Where a song's chart, sound and preview are read from: the path of an imported song, the
// packaged file ("Midi/" + fileData, "audio/" + fileAudio or filePreview) or the downloaded one.
// Empty when the name would lead outside its folder.
std::filesystem::path ChartFileOf(const core::SongInfo& song);
std::filesystem::path AudioFileOf(const core::SongInfo& song);
std::filesystem::path PreviewFileOf(const core::SongInfo& song);
// The file was downloaded, and not packaged or imported.
bool IsChartDownloaded(const core::SongInfo& song);
bool IsAudioDownloaded(const core::SongInfo& song);

}  // namespace song_files

// The file of a song that a fetch brings.
enum class SongFileKind {
  // The chart, from the address in `fileData`, to GetDataPath.
  Data,
  // The sound, from `fileAudio`, to GetAudioPath.
  Audio,
};

// Brings a song's missing file into "Songs/". The downloads, on this floor, do it; until they are
// plugged in every fetch fails.
class SongFetcher {
 public:
  using OnDone = std::function<void(bool)>;

  virtual ~SongFetcher() = default;

  // Calls `onDone` exactly once, in this frame or a later one: true when the file is stored whole
  // at its path, false otherwise (offline, a failed request, a stall, an unsafe id). The download
  // pop-up of the song is up meanwhile; a Data fetch is made while it weighs chart and sound
  // together, an Audio fetch after the chart or alone.
  virtual void Fetch(const core::SongInfo& song, SongFileKind kind,
                     // An override keeps the callback, so it comes by value.
                     // NOLINTNEXTLINE(performance-unnecessary-value-param)
                     OnDone onDone) {
    (void)song;
    (void)kind;
    onDone(false);
  }

  static SongFetcher& Current();
  static void Use(std::unique_ptr<SongFetcher> fetcher);
};

}  // namespace purrlo::catalogue
