#include "catalogue/song_files.h"

#include <string>

#include "engine/base/per_run.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace purrlo::catalogue {
namespace {

namespace fs = std::filesystem;

struct State {
  std::unique_ptr<SongFetcher> fetcher = std::make_unique<SongFetcher>();
};
PerRun<State> state;

bool IsUnsafeCharacter(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code < 0x20 || code == 0x7f || c == '/' || c == '\\' || c == ':';
}

fs::path PathOf(std::string_view id, std::string_view ending) {
  if (!song_files::IsSafeId(id)) return {};
  std::string name(id);
  name += ending;
  return DataFolder::Path(song_files::kFolder) / name;
}

}  // namespace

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
  state->fetcher = fetcher ? std::move(fetcher) : std::make_unique<SongFetcher>();
}

}  // namespace purrlo::catalogue
