/*
 * Keeps each tutorial step as a number in the preferences, where 1 means passed.
 */
#include "core/tutorial/tutorial_steps.h"

#include <string>

#include "engine/base/enum_names.h"
#include "engine/storage/preferences.h"

namespace purrlo::core {
namespace {

// The step Skins is stored as "Tutorial_Skins".
std::string KeyOf(TutorialID id) {
  return "Tutorial_" + std::string(NameOf(id));
}

}  // namespace

bool TutorialSteps::IsTutorialPassed(TutorialID id) {
  return Preferences::GetInt(KeyOf(id)) == 1;
}

void TutorialSteps::SetPassTutorial(TutorialID id) {
  // Spares a step that is already passed another write and flush.
  if (IsTutorialPassed(id)) return;
  Preferences::SetInt(KeyOf(id), 1);
  Preferences::Save();
}

void TutorialSteps::SetDefaultTutorial(TutorialID id) {
  Preferences::SetInt(KeyOf(id), 0);
  Preferences::Save();
}

}  // namespace purrlo::core
