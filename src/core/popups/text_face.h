#pragma once

#include <string>

namespace purrlo::core {

// A label as the core sees it: the floor that translates gives it a language and a font.
class TextFace {
 public:
  // The translation of a key, in the current language.
  virtual void ShowKey(const std::string& key) = 0;
  // A text as it stands.
  virtual void ShowText(const std::string& text) = 0;

 protected:
  ~TextFace() = default;
};

}  // namespace purrlo::core
