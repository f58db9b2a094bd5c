/*
 * Merges JSON files into one settings object, where a file loaded later wins, and looks its
 * members up by key.
 */
#include "engine/system/config.h"

#include "engine/base/json.h"
#include "engine/base/per_run.h"
#include "engine/system/resources.h"

namespace purrlo::engine {
namespace {

PerRun<Json> settings;

}  // namespace

void Config::Load(const std::filesystem::path& file) {
  Resources::ReadJsonFile(file, [&](const Json& json) {
    if (!json.is_object()) throw AssetError(file, "the settings must be a JSON object");
    // Whole top-level members are replaced, not merged: a later object under the same key drops
    // what only the earlier one held.
    settings->update(json);
  });
}

const Json& Config::Get(const char* key) {
  return OptionalMember(*settings, key);
}

std::string Config::Text(const char* key) {
  const Json& value = Get(key);
  return value.is_string() ? value.get<std::string>() : std::string();
}

}  // namespace purrlo::engine
