#pragma once

#include <optional>
#include <string_view>

namespace purrlo::engine {

// clang-format off
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Left, Right, Up, Down, Space, Return, Backspace,
  Escape,  // The back key.
};
// clang-format on

// By its SDL name, such as "A", "7" or "Escape". None for a key that the game has no use for.
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace purrlo::engine
