/*
 * Turns SDL key names into the engine's keys.
 */
#include "engine/input/key.h"

#include <string>

#include "engine/base/enum_names.h"

namespace purrlo::engine {

std::optional<Key> KeyNamed(std::string_view name) {
  if (name == "AC Back") return Key::Escape;
  if (name == "Keypad Enter") return Key::Return;
  // "Escape" matches directly; "7" fails and is tried again as "Digit7".
  const std::optional<Key> key = ParseEnum<Key>(name);
  return key ? key : ParseEnum<Key>("Digit" + std::string(name));
}

}  // namespace purrlo::engine
