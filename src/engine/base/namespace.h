#pragma once

// The engine is the language that every floor is written in, so its names need no prefix there.
namespace purrlo {
namespace engine {}
using namespace engine;
}  // namespace purrlo
