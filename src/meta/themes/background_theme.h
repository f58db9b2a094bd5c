#pragma once

namespace purrlo::meta {

// The rooms behind the cats. The value is the setting `Theme`, and the name a theme's id.
enum class BackgroundTheme {
  Default,
  Wedding,
  Autumn,
  Spring,
  Winter,
  Wednesday,
  Bedroom,
  Livingroom
};

}  // namespace purrlo::meta
