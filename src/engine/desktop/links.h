#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace purrlo::engine {

// Links that lead out of the game, and links that lead into it.
class Links {
 public:
  // The game has opened a link. On a device without a desktop, that is all that happens.
  static inline Event<std::string_view> OnOpened;
  // A link has reached the game while it runs. A desktop has no way to; the driver has.
  static inline Event<std::string_view> OnReceived;

  // Hands a web page or a store page to the system. Whatever fails is logged.
  static void Open(std::string_view link);

  // The link that the game was started with. Empty when there was none.
  static const std::string& StartLink();
  static void SetStartLink(std::string link);
};

}  // namespace purrlo::engine
