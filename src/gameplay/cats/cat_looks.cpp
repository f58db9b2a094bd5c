/*
 * Fills one CatLooks from two packaged JSON files and keeps it. The first call of Packaged reads
 * both files, and later calls return the same stored object. Names are fetched with at, so a
 * missing key throws rather than leaving a blank name.
 */
#include "gameplay/cats/cat_looks.h"

#include <optional>

#include "engine/base/json.h"
#include "engine/base/per_run.h"
#include "engine/system/resources.h"

namespace purrlo::gameplay {
namespace {

constexpr const char* kLooksFile = "Json/CatLooks.json";
constexpr const char* kCatalogueFile = "Json/CharacterData.json";

// Empty means not read yet.
PerRun<std::optional<CatLooks>> packaged;

CatAnimationNames ReadAnimations(const Json& json) {
  const auto name = [&json](const char* role) { return json.at(role).get<std::string>(); };
  return {
      .idleStart = name("idleStart"),
      .idleActions = json.at("idleActions").get<std::vector<std::string>>(),
      .idlePlaying = name("idlePlaying"),
      .eatShot = name("eatShot"),
      .eatLongBegin = name("eatLongBegin"),
      .eatLongLoop = name("eatLongLoop"),
      .eatLongEnd = name("eatLongEnd"),
      .missedObject = name("missedObject"),
      .lose = name("lose"),
      .victory = name("victory"),
      .loading = name("loading"),
      .tail = name("tail"),
      .listening = name("listening"),
  };
}

CatLooks Read() {
  CatLooks looks;
  // Each file fills its own fields of the same object: this one the animations, the relax rig and
  // the mouth, the next the two families' rigs.
  Resources::ReadJson(kLooksFile, [&looks](const Json& json) {
    const Json& animations = json.at("animations");
    looks.animations = ReadAnimations(animations);
    looks.entrance = animations.at("entrance").get<std::string>();
    looks.ending = animations.at("ending").get<std::string>();
    looks.endingIdle = animations.at("endingIdle").get<std::string>();
    looks.relaxRig = json.at("relaxRig").get<std::string>();
    looks.idleToRelax = json.at("relaxAnimations").at("idleToRelax").get<std::string>();
    looks.relax = json.at("relaxAnimations").at("relax").get<std::string>();
    // The file counts design pixels downward.
    looks.mouthPoint = json.at("mouthPoint").get<Vec2>() * Vec2(1, -1) / kPixelsPerUnit;
  });
  Resources::ReadJson(kCatalogueFile, [&looks](const Json& json) {
    looks.group1Rig = json.at("dataAsset1").get<std::string>();
    looks.group2Rig = json.at("dataAsset2").get<std::string>();
  });
  return looks;
}

}  // namespace

const CatLooks& CatLooks::Packaged() {
  // Read finishes before anything is stored, so if it throws, this stays empty and the next call
  // reads again.
  if (!packaged->has_value()) *packaged = Read();
  // Returns a reference to the stored looks, not a copy.
  return **packaged;
}

}  // namespace purrlo::gameplay
