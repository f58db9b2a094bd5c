#pragma once

#include <nlohmann/json.hpp>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

// The whole JSON library, and how the engine's plain types are written in it. It is slow to
// compile: include it in .cpp files, and <nlohmann/json_fwd.hpp> in headers.
namespace purrlo::engine {

using Json = nlohmann::json;

// "#rrggbb" or "#rrggbbaa".
void from_json(const Json& json, Color& color);

// The member `key` of an object, or null, which iterates as an empty list.
const Json& OptionalMember(const Json& object, const char* key);

}  // namespace purrlo::engine

// [x, y]
template <>
struct nlohmann::adl_serializer<purrlo::engine::Vec2> {
  static void from_json(const json& source, purrlo::engine::Vec2& vector) {
    vector = {source.at(0).get<float>(), source.at(1).get<float>()};
  }
};
