#include "catalogue/previews/preview_manager.h"

#include <set>

#include "catalogue/downloads/download_manager.h"
#include "catalogue/song_files.h"
#include "core/game_system.h"
#include "core/popups/popup_manager.h"
#include "engine/base/per_run.h"
#include "engine/motion/tweening.h"
#include "engine/storage/files.h"
#include "engine/system/device.h"

namespace purrlo::catalogue {
namespace {

using core::GameSystem;
using core::LogLevel;
using core::SongInfo;

struct State {
  std::optional<SongInfo> previewSongInfo;
  // The song last asked for, until a stop: a download that arrives for another plays not.
  std::optional<std::string> wantedSongId;
  // Songs whose preview is on its way; one that fails can be asked for again.
  std::set<std::string> downloading;
  bool previewEnabled = true;
  bool isPreviewRunning = false;
};
PerRun<State> state;

std::string PreviewFileName(const SongInfo& song) {
  return song.id + std::string(PreviewManager::PREVIEW_SUFFIX);
}

}  // namespace

std::string PreviewManager::GetPreviewId(std::string_view songId) {
  return std::string(PREVIEW_ID) + std::string(songId);
}

const std::optional<SongInfo>& PreviewManager::PreviewSong() {
  return state->previewSongInfo;
}

bool PreviewManager::IsPreviewRunning() {
  return state->isPreviewRunning;
}

bool PreviewManager::IsPreviewAudioAvailable(const SongInfo& songInfo) {
  return songInfo.offlineAudio || DownloadManager::CheckDownloadedAudio(PreviewFileName(songInfo));
}

void PreviewManager::RequestPreview(const SongInfo& songInfo, bool showError) {
  if (IsPreviewAudioAvailable(songInfo)) {
    StopPreview(false);
    state->wantedSongId = songInfo.id;
    if (!state->previewEnabled) return;
    AudioClip clip = LoadPreviewClip(songInfo);
    PreviewManager* manager = Instance();
    if (!clip || manager == nullptr) return;
    state->previewSongInfo = songInfo;
    manager->StartPlayingPreview(std::move(clip));
    return;
  }
  // What plays now goes on until this one is here; asked for offline, it still is the last one
  // asked for, and no older download replaces what plays.
  state->wantedSongId = songInfo.id;
  if (Device::Current().reachability != Reachability::None) {
    DownloadPreviewAudio(songInfo);
    return;
  }
  if (showError) {
    core::PopupManager::ShowErrorWithTranslation("title_error", "message_download_song_error");
  }
}

void PreviewManager::DownloadPreviewAudio(const SongInfo& songInfo) {
  if (!state->downloading.insert(songInfo.id).second) return;
  DownloadManager::DownloadAudio(
      songInfo.filePreview, DownloadManager::GetAudioPath(PreviewFileName(songInfo)),
      GetPreviewId(songInfo.id),
      [songInfo](const AudioClip& clip) { OnPreviewDownloaded(songInfo, clip); });
}

void PreviewManager::OnPreviewDownloaded(const SongInfo& song, const AudioClip& clip) {
  state->downloading.erase(song.id);
  // A disabled preview keeps its file for the next time.
  if (!state->previewEnabled || !clip || state->wantedSongId != song.id) return;
  PreviewManager* manager = Instance();
  if (manager == nullptr) return;
  state->previewSongInfo = song;
  OnPreviewStart.Raise(song);
  manager->StartPlayingPreview(clip);
}

AudioClip PreviewManager::LoadPreviewClip(const SongInfo& song) {
  // A packaged name that remote data made climb out of its folder gives no file, and no clip.
  const std::filesystem::path file = song_files::PreviewFileOf(song);
  if (file.empty()) return {};
  AudioClip clip = AudioClip::FromFile(file);
  if (!clip && song_files::IsAudioDownloaded(song)) {
    GameSystem::Log("Can not load audio for preview, file will be deleted:" + file.string(),
                    LogLevel::Debug);
    // So that it is downloaded again.
    Files::Remove(file);
  }
  return clip;
}

void PreviewManager::SetEnable(bool isEnable) {
  state->previewEnabled = isEnable;
  if (!isEnable) StopPreview(false);
}

void PreviewManager::StopPreview(bool fadeOut, float) {
  state->wantedSongId.reset();
  PreviewManager* manager = Instance();
  if (manager == nullptr) return;
  manager->fading_.Renew();
  if (!state->isPreviewRunning) {
    // A fade-out cut short by this stop would leave the clip looping where it stopped.
    manager->StopPlayer();
    return;
  }
  if (state->previewSongInfo) OnPreviewStop.Raise(*state->previewSongInfo);
  if (fadeOut) {
    FadeOutPreview();
  } else {
    manager->StopPlayer();
  }
  state->previewSongInfo.reset();
  state->isPreviewRunning = false;
}

void PreviewManager::FadeOutPreview() {
  PreviewManager* manager = Instance();
  if (manager == nullptr || !state->isPreviewRunning || !manager->audioSource_.GetClip()) return;
  AudioSource& source = manager->audioSource_;
  manager->fading_.Renew();
  tween::Value(manager->fading_, 1, 0, kFadeOutSeconds,
               [&source](float volume) { source.volume = volume; })
      .Easing(Ease::Linear)
      .RealTime()
      // Silent, it need not go on looping.
      .OnComplete([manager] { manager->StopPlayer(); });
}

void PreviewManager::StartPlayingPreview(AudioClip clip) {
  state->isPreviewRunning = true;
  audioSource_.loops = true;
  audioSource_.volume = 0;
  audioSource_.Play(std::move(clip));
  fading_.Renew();
  tween::Value(fading_, 0, 1, kFadeInSeconds,
               [this](float volume) { audioSource_.volume = volume; })
      .Easing(Ease::Linear)
      .RealTime();
}

void PreviewManager::StopPlayer() {
  audioSource_.Stop();
  audioSource_.SetClip({});
}

}  // namespace purrlo::catalogue
