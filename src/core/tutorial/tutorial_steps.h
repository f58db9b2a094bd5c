#pragma once

namespace purrlo::core {

// The steps of the introductions. A step is stored by its name, so the values must not be renamed.
// None and FinishBuildingTutorial are never shown.
enum class TutorialID {
  None = 0,
  Skins = 1,
  Songs = 2,
  Building = 3,
  DecorationSlot = 4,
  CharacterSlot = 5,
  BuildingReward = 6,
  SelectCharacter = 7,
  SelectDecoration = 8,
  FinishBuildingTutorial = 9,
};

// Which introduction steps the player has passed: the store behind the tutorial overlay, kept
// here so that the tower and the daily reward can read and record steps without the screens.
class TutorialSteps {
 public:
  // True when the step is stored as 1 under "Tutorial_" + its name; a new player has passed none.
  static bool IsTutorialPassed(TutorialID id);
  // Stores the step as passed, once, and flushes the store at once.
  static void SetPassTutorial(TutorialID id);
  // Makes the step new again.
  static void SetDefaultTutorial(TutorialID id);
};

}  // namespace purrlo::core
