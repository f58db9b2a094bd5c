/*
 * Turns hex strings into colours and looks up members that may be missing.
 */
#include "engine/base/json.h"

#include <stdexcept>

namespace purrlo::engine {

void from_json(const Json& json, Color& color) {
  const auto text = json.get<std::string>();
  // Checked in full first, since stoul would skip spaces, accept a sign and stop quietly at a bad
  // digit.
  const bool isColor = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                       text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
  if (!isColor) throw std::invalid_argument('"' + text + "\" is not a colour");

  color = Color::Hex(std::stoul(text.substr(1, 6), nullptr, 16));
  if (text.size() == 9) color.a = std::stoul(text.substr(7), nullptr, 16) / 255.f;
}

const Json& OptionalMember(const Json& object, const char* key) {
  // Static, so that the returned reference outlives the call.
  static const Json kAbsent;
  const auto member = object.find(key);
  return member != object.end() ? *member : kAbsent;
}

}  // namespace purrlo::engine
