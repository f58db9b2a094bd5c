#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/records/song_info.h"
#include "core/single_instance.h"
#include "engine/audio/audio_source.h"
#include "engine/base/event.h"
#include "engine/base/lifetime.h"

namespace purrlo::catalogue {

// Plays the short preview of the song that the player is looking at, fading in and looping until
// it is stopped or replaced. A preview is packaged with its song or downloaded to the song folder
// on demand; one that arrives plays only if its song is still the last one asked for. Its state is
// static, and the one component carries the player.
class PreviewManager : public core::SingleInstance<PreviewManager> {
 public:
  static constexpr std::string_view PREVIEW_ID = "songPreview.";
  static constexpr std::string_view PREVIEW_SUFFIX = "_preview";
  static constexpr float kFadeInSeconds = 2;
  static constexpr float kFadeOutSeconds = 0.5f;

  // A downloaded preview starts.
  static inline Event<core::SongInfo> OnPreviewStart;
  // A playing preview is stopped.
  static inline Event<core::SongInfo> OnPreviewStop;

  explicit PreviewManager(AudioSource& audioSource) : audioSource_(audioSource) {}

  // Plays the song's preview, downloading it first when it is not here. Offline, `showError` tells
  // the player so.
  static void RequestPreview(const core::SongInfo& songInfo, bool showError);
  // Disabling stops the preview at once.
  static void SetEnable(bool isEnable);
  // Also forgets a preview still downloading, so that it does not start later. `time` is unused.
  static void StopPreview(bool fadeOut, float time = kFadeOutSeconds);
  static void FadeOutPreview();
  static bool IsPreviewAudioAvailable(const core::SongInfo& songInfo);
  // Fetches it ahead; once here it plays only if it is then the one asked for.
  static void DownloadPreviewAudio(const core::SongInfo& songInfo);
  static std::string GetPreviewId(std::string_view songId);

  // The song whose preview plays.
  static const std::optional<core::SongInfo>& PreviewSong();
  static bool IsPreviewRunning();

 private:
  void OnCreate() override { Register(); }

  static void OnPreviewDownloaded(const core::SongInfo& song, const AudioClip& clip);
  static AudioClip LoadPreviewClip(const core::SongInfo& song);
  void StartPlayingPreview(AudioClip clip);
  void StopPlayer();

  AudioSource& audioSource_;
  Scope fading_;
};

}  // namespace purrlo::catalogue
