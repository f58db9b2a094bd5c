#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/mp3_file.h"

namespace purrlo::engine {

// A sound to play: an MP3 of any rate, mono or stereo, which is decoded while it plays. It is cheap
// to copy, and an empty one plays nothing.
class AudioClip {
 public:
  AudioClip() = default;

  // One of the Resources, opened once a run. Throws AssetError.
  static AudioClip Packaged(std::string_view name);
  // From what is no whole MP3, these make an empty clip. A clip outlives the deletion of its file.
  static AudioClip FromFile(const std::filesystem::path& file);
  static AudioClip FromBytes(std::string name, std::string bytes);

  explicit operator bool() const { return file_ != nullptr; }
  bool operator==(const AudioClip& other) const { return file_ == other.file_; }

  // Why it is empty, if it could not be opened.
  const std::string& Error() const { return error_; }

  // That of its file, without folder and extension.
  const std::string& Name() const { return name_; }
  // In seconds.
  double Length() const { return file_ ? file_->Seconds() : 0; }

  const std::shared_ptr<const Mp3File>& File() const { return file_; }

 private:
  template <typename Origin>
  AudioClip(std::string name, Origin origin);

  std::string name_;
  std::string error_;
  std::shared_ptr<const Mp3File> file_;
};

}  // namespace purrlo::engine
