/*
 * Opens clips from files or bytes, turning an AudioError into an empty clip that carries its
 * message, and shares packaged clips through a map kept for the run.
 */
#include "engine/audio/audio_clip.h"

#include <map>
#include <utility>

#include "engine/base/per_run.h"
#include "engine/system/resources.h"

namespace purrlo::engine {
namespace {

PerRun<std::map<std::filesystem::path, AudioClip>> packaged;

}  // namespace

template <typename Origin>
AudioClip::AudioClip(std::string name, Origin origin) : name_(std::move(name)) {
  try {
    file_ = std::make_shared<const Mp3File>(std::move(origin));
  } catch (const AudioError& error) {
    error_ = error.what();
  }
}

AudioClip AudioClip::Packaged(std::string_view name) {
  const std::filesystem::path file = Resources::Path(name);
  // The first request inserts an empty clip. A failed opening leaves it empty, so the next request
  // for that file tries again.
  AudioClip& clip = (*packaged)[file];
  if (!clip) clip = FromFile(file);
  if (!clip) throw AssetError(file, clip.Error());
  return clip;
}

AudioClip AudioClip::FromFile(const std::filesystem::path& file) {
  return {file.stem().string(), file};
}

AudioClip AudioClip::FromBytes(std::string name, std::string bytes) {
  return {std::move(name), std::move(bytes)};
}

}  // namespace purrlo::engine
