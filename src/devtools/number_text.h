#pragma once

#include <cmath>
#include <string>

#include <fmt/format.h>

namespace purrlo::devtools {

// A number with that many decimals, its last one rounded half away from zero as the developers'
// readouts have always read ("6.25" reads "6.3" with one decimal), and no minus sign on a zero.
inline std::string FixedText(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  const double rounded = std::round(value * scale) / scale + 0.0;
  return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

}  // namespace purrlo::devtools
