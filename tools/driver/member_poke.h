#pragma once

#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace purrlo::driver {

// Writes a value into a member of a component in the running game, through the developer's value
// tool. `component` is the path of the component's object followed by "/" and its type's name;
// `member` the member's name, after the names of the fields that lead to its owner, separated by
// "/". Throws Refusal when nothing was written.
void PokeMember(std::string_view component, std::string_view member, const Json& value);
// What the member holds now, as the value tool describes it.
std::string PeekMember(std::string_view component, std::string_view member);

}  // namespace purrlo::driver
