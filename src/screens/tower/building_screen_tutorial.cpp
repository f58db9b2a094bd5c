// The first visit's introduction to the tower: four overlays, one after the other in the
// building queue. Each step is stored with the tower's store, whose finish operations pass it.

#include <fmt/core.h>

#include <memory>

#include "core/game_system.h"
#include "core/queues/queue_manager.h"
#include "engine/base/enum_names.h"
#include "engine/motion/tweening.h"
#include "meta/tower/building_manager.h"
#include "screens/tower/building_icon.h"
#include "screens/tower/building_screen.h"
#include "screens/tower/character_slot.h"
#include "screens/tower/decoration_slot.h"
#include "screens/tutorial/tutorial_ui.h"

namespace purrlo::screens {
namespace {

using core::QueueAction;
using core::TutorialID;
using core::TutorialSteps;
using meta::BuildingManager;

constexpr float kCoverAlpha = 0.35f;
constexpr float kRewardCoverAlpha = 0.7f;
constexpr const char* kDecorationMessage = "tutorial_decoration_slot";
constexpr const char* kCharacterMessage = "tutorial_character_slot";
// The two selection steps use this text as well as the reward step, so changing the key changes
// three overlays.
constexpr const char* kRewardMessage = "tutorial_reward";

bool IsPassed(TutorialID id) {
  return TutorialSteps::IsTutorialPassed(id);
}

void LogTutorial(const std::string& line) {
  core::GameSystem::Log(line, core::LogLevel::Error);
}

// Puts the step in its field of the store and in the building queue, which starts it when the
// steps before it have finished.
void Queue(std::shared_ptr<QueueAction>& field, std::string name, QueueAction::Callback onStart) {
  // The field is filled before the queue receives the action, so it is already set should the
  // queue start the step at once.
  field = std::make_shared<QueueAction>(std::move(name), std::move(onStart));
  core::QueueManager::AddActionToBuildingQueue(field, true);
}

}  // namespace

// Finished means that both selection steps are passed; the slot steps are not asked. Otherwise it
// makes one slot step the default, even when show is false: the decoration slot at first, the cat
// slot once a decoration has been chosen. The step is shown only on request and only if the tower
// has a first floor.
bool BuildingScreen::IsFinishTutorial(bool show) {
  if (IsPassed(TutorialID::SelectDecoration) && IsPassed(TutorialID::SelectCharacter)) return true;
  TutorialID step = TutorialID::DecorationSlot;
  if (IsPassed(TutorialID::SelectDecoration)) step = TutorialID::CharacterSlot;
  TutorialSteps::SetDefaultTutorial(step);
  BuildingFloor* first = parts_.tower.GetFirstFloorView();
  if (show && first != nullptr) ShowTutorial(step, *first);
  return false;
}

// The slot steps work on the given floor, while the selection steps take the first cell of their
// panel and ignore it. An id without a case is logged and nothing more.
void BuildingScreen::ShowTutorial(TutorialID id, BuildingFloor& floor) {
  LogTutorial(fmt::format("InitTutorial {}", NameOf(id)));
  switch (id) {
    case TutorialID::DecorationSlot:
      IntroduceDecoration(floor);
      break;
    case TutorialID::CharacterSlot:
      IntroduceCharacterSlots(floor);
      break;
    case TutorialID::SelectCharacter:
      IntroduceSelectCharacter();
      break;
    case TutorialID::SelectDecoration:
      IntroduceSelectDecoration();
      break;
    default:
      break;
  }
}

void BuildingScreen::OnBuildingSlotFirstUnlocked(BuildingSlot& slot) {
  // A decoration's first build leads on to the cats' part until a cat has been selected. A placed
  // cat raises the same event but fails the cast, and goes straight to the check below.
  if (dynamic_cast<DecorationSlot*>(&slot) != nullptr && !IsPassed(TutorialID::SelectCharacter) &&
      slot.floor) {
    ShowTutorial(TutorialID::CharacterSlot, *slot.floor);
  }
  // The panels hear the back key again too, which the build before took from them.
  if (IsPassed(TutorialID::CharacterSlot) && IsPassed(TutorialID::DecorationSlot)) {
    SetInteractable(true);
  }
}

void BuildingScreen::IntroduceDecoration(BuildingFloor& floor) {
  BuildingManager* manager = BuildingManager::Instance();
  // This step is guarded by the floor's state and not by its field, so it can be queued again in a
  // later attempt for as long as the floor is unlocked and unopened.
  if (manager == nullptr || !BuildingManager::CheckFloorUnlockedAndNotOpened(floor.Id())) return;
  // The step may wait in the queue and then through a delay, so the floor is held as a Ref and
  // tested again at each stage in case it has gone.
  Ref<BuildingFloor> target = floor;
  Queue(manager->introduceDecorationSlot, "IntroduceDecorations", [this, target] {
    if (!target) return;
    FocusFloor(*target, nullptr);
    // Keeps OnBack from leaving between the focus and the overlay. The timer clears it first,
    // ahead of its early return, so a missing slot or overlay cannot leave the player shut in.
    isShowingTutorial = true;
    tween::After(*this, BuildingManager::KEY_DELAY_INIT_TUTORIAL_DECORATION_SLOT, [this, target] {
      isShowingTutorial = false;
      DecorationSlot* slot = target ? target->GetFirstDecorationSlot() : nullptr;
      TutorialUI* overlay = TutorialUI::Instance();
      if (slot == nullptr || !slot->buildingIcon || overlay == nullptr) return;
      Ref<DecorationSlot> chosen = *slot;
      overlay->Show(
          TutorialID::DecorationSlot, slot->buildingIcon->GetNode(),
          [chosen] {
            if (chosen) chosen->OnClickDecorationSlot();
          },
          kDecorationMessage, MessagePosition::ScreenCenter, kCoverAlpha);
    }).RealTime();
  });
}

void BuildingScreen::IntroduceCharacterSlots(BuildingFloor& floor) {
  BuildingManager* manager = BuildingManager::Instance();
  // The set field keeps the step from being queued twice. That matters because the first build of
  // every decoration asks for it until a cat is selected.
  if (manager == nullptr || manager->introduceCharacterSlot) return;
  LogTutorial("IntroduceCharacterSlots" + floor.Id());
  Ref<BuildingFloor> target = floor;
  Queue(manager->introduceCharacterSlot, "IntroduceCharacterSlots", [this, target] {
    if (!target) return;
    isShowingTutorial = true;
    FocusFloor(*target, nullptr);
    tween::After(*this, BuildingManager::KEY_DELAY_INIT_TUTORIAL_CHARACTER_SLOT, [this, target] {
      CharacterSlot* slot = target ? target->GetFirstCharacterSlot() : nullptr;
      TutorialUI* overlay = TutorialUI::Instance();
      if (slot != nullptr && overlay != nullptr) {
        Ref<CharacterSlot> chosen = *slot;
        overlay->Show(
            TutorialID::CharacterSlot, slot->IconAdd(),
            [chosen] {
              if (chosen) chosen->OnCharacterSlotClick();
            },
            kCharacterMessage, MessagePosition::ScreenCenter, kCoverAlpha);
      }
      // No path in this callback returns early, so the flag is cleared even when there was no slot
      // or overlay to show.
      isShowingTutorial = false;
    }).RealTime();
  });
}

void BuildingScreen::IntroduceSelectCharacter() {
  BuildingManager* manager = BuildingManager::Instance();
  if (manager == nullptr || manager->introduceSelectCharacter) return;
  Queue(manager->introduceSelectCharacter, "IntroduceSelectCharacter", [this] {
    tween::After(*this, BuildingManager::KEY_DELAY_INIT_TUTORIAL, [this] {
      // The cell is looked up when the delay ends, not when the step is queued, so it is the
      // panel's first cell at that moment. Without one no overlay appears.
      CharacterIcon* icon = parts_.characterSelectPanel.FirstCell();
      TutorialUI* overlay = TutorialUI::Instance();
      if (icon == nullptr || overlay == nullptr) return;
      Ref<CharacterIcon> chosen = *icon;
      overlay->Show(
          TutorialID::SelectCharacter, icon->UnlockButton(),
          [chosen] {
            if (chosen) chosen->OnClick();
          },
          kRewardMessage, MessagePosition::BottomRight, kCoverAlpha);
    }).RealTime();
  });
}

void BuildingScreen::IntroduceSelectDecoration() {
  BuildingManager* manager = BuildingManager::Instance();
  if (manager == nullptr || manager->introduceSelectDecoration) return;
  Queue(manager->introduceSelectDecoration, "IntroduceSelectDecoration", [this] {
    // No floor is focused here, because ShowDecorationPanel has done so before it asks for this
    // step.
    tween::After(*this, BuildingManager::KEY_DELAY_INIT_TUTORIAL, [this] {
      ShopItemView* cell = parts_.decorationPanel.FirstCell();
      TutorialUI* overlay = TutorialUI::Instance();
      if (cell == nullptr || overlay == nullptr) return;
      Ref<ShopItemView> chosen = *cell;
      overlay->Show(
          TutorialID::SelectDecoration, cell->GetButtonUnlock(),
          [chosen] {
            if (chosen) chosen->OnUnlockClick();
            // The unlock runs first and the step is finished after it, even if the cell has gone.
            // The manager is fetched afresh, since the tap can come long after the step began.
            if (BuildingManager* store = BuildingManager::Instance()) {
              store->FinishIntroduceSelectedDecoration();
            }
          },
          kRewardMessage, MessagePosition::BottomRight, kCoverAlpha);
    }).RealTime();
  });
}

// Built, and started by nothing: a floor's first reward is found without help.
void BuildingScreen::IntroduceBuildingReward(BuildingFloor& floor) {
  BuildingManager* manager = BuildingManager::Instance();
  if (manager == nullptr) return;
  Ref<BuildingFloor> target = floor;
  Queue(manager->introduceBuildingReward, "IntroduceBuildingReward", [this, target] {
    if (!target) return;
    FocusFloor(*target, nullptr);
    // Captures the floor alone, as the overlay needs nothing from the screen. Its cover is twice
    // as opaque as in the other steps, 0.7 against 0.35.
    tween::After(*this, BuildingManager::KEY_DELAY_INIT_TUTORIAL, [target] {
      TutorialUI* overlay = TutorialUI::Instance();
      if (!target || overlay == nullptr) return;
      overlay->Show(
          TutorialID::BuildingReward, target->RewardIcon(),
          [target] {
            if (target) target->OnClickReward();
          },
          kRewardMessage, MessagePosition::BottomLeft, kRewardCoverAlpha);
    }).RealTime();
  });
}

}  // namespace purrlo::screens
