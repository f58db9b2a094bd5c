/*
 * Shows the song's played time on a label, rewritten each time the song player reports it.
 */
#include "devtools/song_time_monitor.h"

#include <fmt/core.h>

#include <cmath>

#include "notes/song/song_player.h"

namespace purrlo::devtools {

std::string SongTimeMonitor::Format(float playedTime) {
  // 75.5 seconds give 75 whole seconds and 50 hundredths, so "01:15:50".
  const auto seconds = static_cast<long>(std::floor(playedTime));
  const auto hundredths = static_cast<long>(std::floor((playedTime - seconds) * 100));
  return fmt::format("{:02}:{:02}:{:02}", seconds / 60, seconds % 60, hundredths);
}

void SongTimeMonitor::OnActivate() {
  Follow(notes::SongPlayer::OnSongPlaying, [this](float playedTime) { OnSongPlaying(playedTime); });
}

void SongTimeMonitor::OnSongPlaying(float playedTime) {
  if (playedTime < 0) {
    // Only the alpha changes, so the node stays active.
    text.SetAlpha(0);
    return;
  }
  text.SetAlpha(1);
  text.SetText(Format(playedTime));
}

}  // namespace purrlo::devtools
