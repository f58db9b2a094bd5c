#pragma once

#include "core/controls/button_base.h"
#include "engine/scene/component.h"

namespace purrlo::catalogue {

// A developer's button that deletes every downloaded song file, so that the songs download again.
class DeleteAllDownloadedSongsButton : public Component {
 public:
  explicit DeleteAllDownloadedSongsButton(core::ButtonBase& button) : button_(button) {}

  static void DeleteDownloadedSongs();

 private:
  void OnActivate() override;

  core::ButtonBase& button_;
};

}  // namespace purrlo::catalogue
