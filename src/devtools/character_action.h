#pragma once

namespace purrlo::devtools {

// What the animation test can ask of a cat.
enum class CharacterAction {
  IdleStart,
  IdlePlaying,
  EatShot,
  EatLong,
  MissObject,
  Happy,
  Cry,
  Listening,
  Action,
};

}  // namespace purrlo::devtools
