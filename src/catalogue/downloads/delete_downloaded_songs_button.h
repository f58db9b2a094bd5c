#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace purrlo::catalogue {

// A developer's button that deletes every downloaded song file, so that the songs download again.
class DeleteAllDownloadedSongsButton : public Component {
 public:
  explicit DeleteAllDownloadedSongsButton(Button& button) : button_(button) {}

  static void DeleteDownloadedSongs();

 private:
  void OnActivate() override;

  Button& button_;
};

}  // namespace purrlo::catalogue
