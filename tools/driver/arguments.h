#pragma once

#include <string>
#include <string_view>

#include "engine/base/geometry.h"

namespace purrlo::driver {

// The words of one command, taken one by one. Each call throws Refusal when the next word is
// missing or of the wrong kind.
class Arguments {
 public:
  explicit Arguments(std::string_view line) : left_(line) {}

  bool IsEmpty() const;
  bool StartsWithPoint() const;

  // Up to the next blank, or what stands between double quotes.
  std::string Word();
  // All that is left, blanks and all.
  std::string Rest();
  double Number();
  int Integer();
  double Seconds();
  Vec2 Point();
  // "on" or "off".
  bool Switch();

 private:
  std::string_view left_;
};

}  // namespace purrlo::driver
