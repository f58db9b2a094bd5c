#include "core/tutorial/tutorial_steps.h"

#include <string>

#include "engine/storage/preferences.h"

namespace purrlo::core {
namespace {

constexpr std::string_view kNames[] = {
    "None",
    "Skins",
    "Songs",
    "Building",
    "DecorationSlot",
    "CharacterSlot",
    "BuildingReward",
    "SelectCharacter",
    "SelectDecoration",
    "FinishBuildingTutorial",
};

std::string KeyOf(TutorialID id) {
  return "Tutorial_" + std::string(NameOf(id));
}

}  // namespace

std::string_view NameOf(TutorialID id) {
  return kNames[static_cast<int>(id)];
}

bool TutorialSteps::IsTutorialPassed(TutorialID id) {
  return Preferences::GetInt(KeyOf(id)) == 1;
}

void TutorialSteps::SetPassTutorial(TutorialID id) {
  if (IsTutorialPassed(id)) return;
  Preferences::SetInt(KeyOf(id), 1);
  Preferences::Save();
}

void TutorialSteps::SetDefaultTutorial(TutorialID id) {
  Preferences::SetInt(KeyOf(id), 0);
  Preferences::Save();
}

}  // namespace purrlo::core
