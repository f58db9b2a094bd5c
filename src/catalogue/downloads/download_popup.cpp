/*
 * Shows how far a song's download is, as a percentage and a ring. SetData starts it afresh for a
 * song; from then on, events of DownloadManager move the bar and, at the end, close the pop-up.
 * Those events tell of other downloads as well, so each is matched against the song's request id
 * first.
 */
#include "catalogue/downloads/download_popup.h"

#include <fmt/format.h>

#include <cmath>

#include "catalogue/downloads/download_manager.h"
#include "engine/motion/tweening.h"
#include "engine/ui/layout.h"

namespace purrlo::catalogue {
void DownloadPopup::SetData(const core::SongInfo& song) {
  // A close still waiting from the last song does not close this one.
  closing_.Renew();
  songInfo_ = song;
  parts_.message.ShowText(song.name);
  // A sound alone, until a download of the chart says otherwise.
  downloadData = false;
  dataProgress_ = 0;
  audioProgress_ = 0;
  SetProgress(0);
  Arranger::ArrangeNow(parts_.popupRect);
}

void DownloadPopup::SetProgress(float progress) {
  // Rounded down, so that 0.999 still shows 99% and not a finished download.
  const int percent = static_cast<int>(std::floor(progress * 100));
  parts_.percentageText.SetText(fmt::format("{}%", percent));
  parts_.percentageCircle.fill = progress;
}

void DownloadPopup::SetDataDownloadProgress(float progress) {
  dataProgress_ = progress;
  UpdateProgress();
}

// With the chart counted, a finished chart and half the sound give 1 * 0.2 + 0.5 * 0.8 = 0.6, or
// 60%. Without it, the sound alone fills the bar.
void DownloadPopup::UpdateProgress() {
  SetProgress(downloadData ? dataProgress_ * kDataShare + audioProgress_ * kAudioShare
                           : audioProgress_);
}

// Hidden, it hears nothing.
void DownloadPopup::OnActivate() {
  Follow(DownloadManager::OnDownloadProgress,
         [this](const std::string& id, float progress) { OnAudioDownloadProgress(id, progress); });
  Follow(
      DownloadManager::OnAudioDownloadComplete,
      [this](const std::string& id, const AudioClip& clip) { OnAudioDownloadComplete(id, clip); });
}

// False until SetData has given a song.
bool DownloadPopup::IsOwnRequest(const std::string& requestId) const {
  return songInfo_ && requestId == DownloadManager::SongRequestId(songInfo_->id);
}

void DownloadPopup::OnAudioDownloadProgress(const std::string& requestId, float progress) {
  if (!IsOwnRequest(requestId)) return;
  audioProgress_ = progress;
  UpdateProgress();
}

void DownloadPopup::OnAudioDownloadComplete(const std::string& requestId, const AudioClip& clip) {
  if (!IsOwnRequest(requestId)) return;
  // An empty clip means that no sound came, so it closes at once without showing a full bar.
  if (!clip) return Hide();
  // Set directly and not through UpdateProgress, so the bar is full even if the chart's share is
  // not.
  SetProgress(1);
  closing_.Renew();
  tween::After(closing_, kFullBarSeconds, [this] { Hide(); }).RealTime();
}

}  // namespace purrlo::catalogue
