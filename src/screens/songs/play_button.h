#pragma once

#include <string>

#include "core/records/song_info.h"
#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "services/localization/localized_text.h"

namespace purrlo::screens {

// The button that plays a song, or offers to unlock it for a video while it is locked. Its word,
// its icon and its colour follow the song it is given.
class PlayButton : public Component {
 public:
  struct Parts {
    services::LocalizedText& label;
    Node& iconPlay;
    Node& iconVideo;
    // Coloured for the song it shows, when given.
    Image* face = nullptr;
    Color playColor = kWhite;
    Color unlockColor = kWhite;
  };

  static constexpr const char* kPlayKey = "button_play_next_song";
  static constexpr const char* kUnlockKey = "button_unlock_general";

  explicit PlayButton(const Parts& parts);

  // The words as they stand, "Play" or "Unlock": the song list's.
  void SetData(const core::SongInfo& song);
  // The translated words: the next-song offer's.
  void SetDataLocalization(const core::SongInfo& song);

 private:
  // Shows the icon and the colour of the song's state, and says whether it can be played.
  bool ShowState(const core::SongInfo& song);

  Ref<services::LocalizedText> label_;
  Ref<Node> iconPlay_;
  Ref<Node> iconVideo_;
  Ref<Image> face_;
  Color playColor_;
  Color unlockColor_;
};

}  // namespace purrlo::screens
