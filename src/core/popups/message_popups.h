#pragma once

#include <string>

#include "core/popups/popup.h"
#include "core/records/song_info.h"

namespace purrlo::core {

// The pop-ups that the pop-up manager fills, but whose kinds belong to the floors above.

// Shows the download of a song.
class SongPopup : public Popup {
 public:
  using Popup::Popup;
  virtual void SetData(const SongInfo& song) = 0;
};

// Shows a download that is not a song's, with a title and a message.
class MessagePopup : public Popup {
 public:
  using Popup::Popup;
  // An empty title keeps the one it has; an empty message hides the message.
  virtual void SetData(const std::string& title, const std::string& message) = 0;
};

}  // namespace purrlo::core
