#pragma once

#include <functional>

#include "core/controls/button_base.h"
#include "engine/scene/node.h"

namespace purrlo::catalogue {

// A developer's button that deletes every downloaded song file, so that the songs download again.
class DeleteAllDownloadedSongsButton : public Component {
 public:
  // Told whether every file went.
  using OnDeleted = std::function<void(bool deleted)>;

  DeleteAllDownloadedSongsButton(core::ButtonBase& button, OnDeleted onDeleted)
      : button_(button), onDeleted_(std::move(onDeleted)) {}

 private:
  void OnActivate() override;

  core::ButtonBase& button_;
  OnDeleted onDeleted_;
};

}  // namespace purrlo::catalogue
