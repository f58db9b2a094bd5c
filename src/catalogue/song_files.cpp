/*
 * Works out where a song's chart, sound and preview are read from, and holds the fetcher in use.
 * Imported songs give their own paths unchanged, packaged ones resolve among the resources, and
 * the others map to their id plus an ending in the data folder. The last two check the name and
 * answer a bad one with an empty path, which callers must test for.
 */
#include "catalogue/song_files.h"

#include <string>

#include "engine/base/per_run.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/system/resources.h"

namespace purrlo::catalogue {
namespace {

namespace fs = std::filesystem;

struct State {
  std::unique_ptr<SongFetcher> fetcher = std::make_unique<SongFetcher>();
};
PerRun<State> state;

bool IsUnsafeCharacter(char c) {
  // Plain char may be signed; without the cast, the bytes of non-ASCII letters would be negative
  // and count as control characters.
  const auto code = static_cast<unsigned char>(c);
  return code < 0x20 || code == 0x7f || c == '/' || c == '\\' || c == ':';
}

fs::path PathOf(std::string_view id, std::string_view ending) {
  if (!song_files::IsSafeId(id)) return {};
  std::string name(id);
  name += ending;
  return DataFolder::Path(song_files::kFolder) / name;
}

// A packaged name is relative and never climbs out of its folder.
fs::path PackagedFile(std::string_view folder, std::string_view name) {
  const fs::path relative(name);
  // On Windows a name such as "C:song.mid" is not absolute yet names a drive, hence the root name
  // test.
  if (name.empty() || relative.is_absolute() || relative.has_root_name()) return {};
  // Compares whole parts, so "a/../b.mid" is refused while "a..b.mid" passes.
  for (const fs::path& part : relative) {
    if (part == "..") return {};
  }
  return Resources::Path(std::string(folder) + std::string(name));
}

}  // namespace

fs::path song_files::ChartFileOf(const core::SongInfo& song) {
  if (song.isLocal) return song.fileData;
  if (song.offlineData) return PackagedFile("Midi/", song.fileData);
  return GetDataPath(song.id);
}

fs::path song_files::AudioFileOf(const core::SongInfo& song) {
  if (song.isLocal) return song.fileAudio;
  if (song.offlineAudio) return PackagedFile("audio/", song.fileAudio);
  return GetAudioPath(song.id);
}

fs::path song_files::PreviewFileOf(const core::SongInfo& song) {
  if (song.isLocal) return song.filePreview;
  // The preview has no flag of its own and follows that of the sound.
  if (song.offlineAudio) return PackagedFile("audio/", song.filePreview);
  return GetPreviewPath(song.id);
}

bool song_files::IsChartDownloaded(const core::SongInfo& song) {
  return !song.isLocal && !song.offlineData;
}

bool song_files::IsAudioDownloaded(const core::SongInfo& song) {
  return !song.isLocal && !song.offlineAudio;
}

bool song_files::IsSafeId(std::string_view id) {
  if (id.empty() || id == "." || id == "..") return false;
  for (const char c : id) {
    if (IsUnsafeCharacter(c)) return false;
  }
  return true;
}

fs::path song_files::GetDataPath(std::string_view id) {
  return PathOf(id, kDataExtension);
}

fs::path song_files::GetAudioPath(std::string_view id) {
  return PathOf(id, kAudioExtension);
}

fs::path song_files::GetPreviewPath(std::string_view id) {
  return PathOf(id, std::string(kPreviewSuffix) + std::string(kAudioExtension));
}

bool song_files::CheckDownloadedData(std::string_view id) {
  const fs::path path = GetDataPath(id);
  // A refused id simply counts as not downloaded. Only the file's presence is checked, not its
  // content.
  return !path.empty() && Files::IsFile(path);
}

bool song_files::CheckDownloadedAudio(std::string_view id) {
  const fs::path path = GetAudioPath(id);
  return !path.empty() && Files::IsFile(path);
}

SongFetcher& SongFetcher::Current() {
  return *state->fetcher;
}

void SongFetcher::Use(std::unique_ptr<SongFetcher> fetcher) {
  // The previous fetcher is destroyed here, so a reference obtained from Current must not be kept
  // across this call.
  state->fetcher = fetcher ? std::move(fetcher) : std::make_unique<SongFetcher>();
}

}  // namespace purrlo::catalogue
