#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace purrlo::gallery {

// Runs once every component of the page has started: a window or pop-up of the page opens then,
// as its screen would open it in the game.
class Opener : public Component {
 public:
  explicit Opener(std::function<void()> open) : open_(std::move(open)) {}

 private:
  void OnStart() override { open_(); }

  std::function<void()> open_;
};

}  // namespace purrlo::gallery
