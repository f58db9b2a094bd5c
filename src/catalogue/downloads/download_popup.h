#pragma once

#include <optional>
#include <string>

#include "core/popups/message_popups.h"
#include "core/popups/text_face.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/lifetime.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace purrlo::catalogue {

// Covers the screen while a song's files download for play: its title, a percentage and a ring
// that fills. It follows the sound download of its song alone, and closes itself when the sound
// has come. The chart's download, when there is one, reports to it through
// SetDataDownloadProgress and weighs a fifth of the bar.
class DownloadPopup : public core::SongPopup {
 public:
  static constexpr float kDataShare = 0.2f;
  static constexpr float kAudioShare = 0.8f;
  // How long a full bar shows before it closes, in real time.
  static constexpr float kFullBarSeconds = 0.1f;

  struct Parts {
    // The song's title.
    core::TextFace& message;
    Label& percentageText;
    Image& percentageCircle;
    // Laid out again to fit the title.
    Node& popupRect;
  };

  DownloadPopup(Window& window, const Parts& parts) : SongPopup(window), parts_(parts) {}

  // The chart downloads under this pop-up too. Set after it is shown.
  bool downloadData = false;

  void SetData(const core::SongInfo& song) override;
  void SetProgress(float progress);
  void SetDataDownloadProgress(float progress);
  void UpdateProgress();

 private:
  void OnActivate() override;
  void OnAudioDownloadProgress(const std::string& requestId, float progress);
  void OnAudioDownloadComplete(const std::string& requestId, const AudioClip& clip);
  bool IsOwnRequest(const std::string& requestId) const;

  Parts parts_;
  std::optional<core::SongInfo> songInfo_;
  float dataProgress_ = 0;
  float audioProgress_ = 0;
  Scope closing_;
};

}  // namespace purrlo::catalogue
