/*
 * Keeps one language's name and table in a single state, which SetLanguage replaces as a whole and
 * Find searches.
 */
#include "engine/text/translations.h"

#include <map>

#include "engine/base/json.h"
#include "engine/base/per_run.h"
#include "engine/system/resources.h"

namespace purrlo::engine {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

struct State {
  std::string language;
  Table table;
};
PerRun<State> state;

}  // namespace

const std::string& Translations::Language() {
  return state->language;
}

void Translations::SetLanguage(const std::string& language) {
  // The same language again skips the reading but still refreshes. Otherwise the new state is
  // complete before it is assigned, so a table that fails to convert leaves the old one.
  if (language != state->language) {
    Resources::ReadJson("text/" + language + ".json", [&](const Json& json) {
      *state = {language, json.get<Table>()};
    });
  }
  OnRefresh.Raise();
}

const std::string* Translations::Find(std::string_view key) {
  const auto entry = state->table.find(key);
  return entry != state->table.end() ? &entry->second : nullptr;
}

}  // namespace purrlo::engine
