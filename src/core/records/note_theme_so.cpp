/*
 * Loads the packaged note themes from one JSON file and hands them out by name. The first lookup
 * reads the whole file into a map held in per-run state, and later lookups only search that map.
 * Callers get a pointer into the map, not a copy, so the themes stay shared.
 */
#include "core/records/note_theme_so.h"

#include <map>

#include "engine/base/enum_names.h"
#include "engine/base/json.h"
#include "engine/base/per_run.h"
#include "engine/system/resources.h"

namespace purrlo::core {
namespace {

constexpr const char* kFile = "Json/NoteThemes.json";

struct State {
  // The transparent comparison lets `Packaged` search by string_view without building a string
  // first.
  std::map<std::string, NoteThemeSO, std::less<>> themes;
  bool isRead = false;
};
PerRun<State> state;

// Takes exactly the first N entries of the list under `key`, so the list needs at least N; entries
// after those are ignored.
template <std::size_t N>
std::array<std::string, N> Sprites(const Json& json, const char* key) {
  std::array<std::string, N> sprites;
  const Json& list = json.at(key);
  for (std::size_t i = 0; i < N; ++i) sprites[i] = list.at(i).get<std::string>();
  return sprites;
}

NoteThemeSO ReadTheme(const std::string& name, const Json& json) {
  NoteThemeSO theme;
  theme.name = name;
  theme.previewImage = json.at("previewImage").get<std::string>();
  theme.ShortNoteSprites = Sprites<2>(json, "ShortNoteSprites");
  theme.HeavyShortNoteSprites = Sprites<2>(json, "HeavyShortNoteSprites");
  theme.BaseLayerSprites = Sprites<2>(json, "BaseLayerSprites");
  theme.BrownMidLayerSprites = json.at("BrownMidLayerSprites").get<std::vector<std::string>>();
  theme.PinkMidLayerSprites = json.at("PinkMidLayerSprites").get<std::vector<std::string>>();
  // Only an unknown mode name falls back to StackingLayers; the key itself is read like the
  // required ones around it.
  theme.midLayerMode = ParseEnum<MidLayerGenerateMode>(json.at("midLayerMode").get<std::string>())
                           .value_or(MidLayerGenerateMode::StackingLayers);
  theme.baseOffset = json.at("baseOffset").get<float>();
  theme.stackOffset = json.at("stackOffset").get<float>();
  theme.BrokenSprites = Sprites<6>(json, "BrokenSprites");
  theme.EatVFXShot = Sprites<2>(json, "EatVFXShot");
  theme.EatVFXLong = Sprites<2>(json, "EatVFXLong");
  theme.EatVFXStrong = Sprites<2>(json, "EatVFXStrong");
  theme.BrownTextColor = json.at("BrownTextColor").get<Color>();
  theme.PinkTextColor = json.at("PinkTextColor").get<Color>();
  // A theme without this object keeps an empty `line`, which is what makes HasLine() false.
  if (const Json& line = OptionalMember(json, "line"); line.is_object()) {
    theme.line.push_back({.sprites = Sprites<2>(line, "sprites"),
                          .caps = Sprites<2>(line, "caps"),
                          .textureLengthScale = line.at("textureLengthScale").get<float>(),
                          .scrollSpeed = line.at("scrollSpeed").get<float>()});
  }
  return theme;
}

void ReadAll(State& memory) {
  // Set before the read, so a file that yields nothing is not read again at each lookup.
  memory.isRead = true;
  Resources::ReadJson(kFile, [&memory](const Json& themes) {
    for (const auto& [name, json] : themes.items()) memory.themes[name] = ReadTheme(name, json);
  });
}

}  // namespace

const std::string& NoteThemeSO::MidLayerSprite(ThemeColor colour, std::size_t layer) const {
  const std::vector<std::string>& sprites =
      colour == ThemeColor::Brown ? BrownMidLayerSprites : PinkMidLayerSprites;
  // Layers beyond the list start over: with 3 sprites, layer 4 takes sprite 1. The colour's list
  // must hold at least one sprite, since its size is the divisor.
  return sprites[layer % sprites.size()];
}

const NoteThemeSO* NoteThemeSO::Packaged(std::string_view name) {
  State& memory = *state;
  if (!memory.isRead) ReadAll(memory);
  const auto found = memory.themes.find(name);
  return found == memory.themes.end() ? nullptr : &found->second;
}

}  // namespace purrlo::core
