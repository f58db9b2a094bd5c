/*
 * Runs BuildingManager on a small tower built here, covering star announcements, filled slots,
 * floor lookups and the tutorial's steps. The fixture installs Links as the store's view of the
 * rest of the game, then spawns the store under the root scene. Tests set the star total in Links
 * and raise OnTotalStarUpdated to set off announcements. What is placed, opened or finished goes
 * through BuildingManager's static methods, while badges and tutorial steps belong to the spawned
 * instance.
 */
#include "meta/tower/building_manager.h"

#include <gmock/gmock.h>

#include "core/badges/notification_count.h"
#include "core/queues/queue_manager.h"
#include "core/tutorial/tutorial_steps.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "meta/tower/tower_links.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::NotificationCount;
using core::NotificationType;
using meta::BuildingManager;
using meta::FloorData;
using meta::TowerData;

// A star total that the test sets, and how often the cat panel was hidden.
class Links : public meta::TowerLinks {
 public:
  int TotalStars() override { return stars; }
  void HideCharacterPanel() override { ++panelHidden; }

  int stars = 0;
  int panelHidden = 0;
};

// Three floors needing 4, 5 and 10 stars; each has a sofa slot of two choices and a cat place.
TowerData ThreeFloors() {
  TowerData tower;
  // The first pair is spelled out because it gives the list its element type; the braces after it
  // are converted to that type.
  for (const auto& [id, stars] : {std::pair{"F01", 4u}, {"F02", 5u}, {"F03", 10u}}) {
    // The reference points into the list just added to, so it is used only before that list grows
    // again in the next round.
    FloorData& floor = tower.floors.emplace_back(FloorData{.id = id, .requiredStar = stars});
    meta::DecorationSlotData& sofa = floor.decorationSlots.emplace_back();
    sofa.id = std::string(id) + "_Sofa";
    for (const char* choice : {"_Red", "_Blue"}) {
      meta::DecorationData& decoration = sofa.decorations.emplace_back();
      decoration.id = std::string(id) + choice;
      decoration.itemType = core::ListItemType::Decoration;
    }
    floor.characterSlots.emplace_back().id = std::string(id) + "_Cat";
  }
  return tower;
}

class BuildingStore : public testing::Test {
 protected:
  BuildingStore() {
    auto owned = std::make_unique<Links>();
    // The pointer must be taken before the move below, which leaves owned empty. Afterwards
    // TowerLinks owns the object and the fixture only looks at it.
    links = owned.get();
    meta::TowerLinks::Use(std::move(owned));
    store = &Spawn(
        [this](Node& parent) -> BuildingManager& {
          // The store works on the fixture's own tower and not on a copy: the lookup test compares
          // its results with addresses in tower.floors.
          return parent.AddChild("BuildingManager").Add<BuildingManager>(tower);
        },
        Scenes::Root());
  }

  static bool IsAnnounced(const char* floor) {
    return NotificationCount::CheckAddNotification(NotificationType::Building, floor);
  }

  TestEngine engine;
  TowerData tower = ThreeFloors();
  Links* links;
  BuildingManager* store;
};

TEST_F(BuildingStore, NewStarsAnnounceTheFloorsTheyReachAndTheBadgeSkipsTheFirst) {
  // The total is set before the event is raised, so a listener that asks for TotalStars gets the
  // same number as the event carries.
  links->stars = 4;
  meta::TowerLinks::OnTotalStarUpdated.Raise(3, 4);
  EXPECT_TRUE(IsAnnounced("F01"));
  // Four stars are just enough for F01, which is announced but, as the first floor, adds nothing
  // to the badge.
  EXPECT_EQ(store->CountNotificationBuilding(), 0);

  // Removes the stored mark, so that a second announcement of F01 would show. Going from 4 to 10
  // passes the 5 of F02 and reaches the 10 of F03, but F01's 4 was reached before.
  Preferences::Delete("notificationAdded.Building.F01");
  links->stars = 10;
  meta::TowerLinks::OnTotalStarUpdated.Raise(4, 10);
  EXPECT_FALSE(IsAnnounced("F01"));
  EXPECT_TRUE(IsAnnounced("F02"));
  EXPECT_TRUE(IsAnnounced("F03"));
  EXPECT_EQ(store->CountNotificationBuilding(), 1);
  EXPECT_EQ(store->CheckUnlockedButNotOpenedBuildings(), 2);

  BuildingManager::OpenRoom("F02");
  EXPECT_TRUE(BuildingManager::CheckFloorUnlockedAndNotOpened("F02"));
  // The floor on the badge is F03: opening F02 leaves the count at 1, and opening F03 brings it to
  // 0.
  EXPECT_EQ(store->CountNotificationBuilding(), 1);
  BuildingManager::OpenRoom("F03");
  EXPECT_EQ(store->CountNotificationBuilding(), 0);
}

TEST_F(BuildingStore, AFloorIsCompleteWhenEverySlotHoldsOneOfItsOwnChoicesAndEveryPlaceACat) {
  const FloorData& floor = tower.floors[1];
  // F01_Red is a choice of another floor's sofa, so it does not fill this slot, and the floor
  // stays incomplete even with its cat in place.
  BuildingManager::SetDecoration("F02_Sofa", "F01_Red");
  BuildingManager::SetCharacter("F02_Cat", "tabby");
  EXPECT_FALSE(BuildingManager::IsFinishFloor(floor));

  BuildingManager::SetDecoration("F02_Sofa", "F02_Blue");
  EXPECT_TRUE(BuildingManager::IsFinishFloor(floor));
  BuildingManager::SetFinishFloor("F02");

  BuildingManager::UnSetCharacter("F02_Cat");
  EXPECT_EQ(BuildingManager::GetCharacterInSlot("F02_Cat"), "");
  EXPECT_FALSE(BuildingManager::IsFinishFloor(floor));
  // The finished mark is stored on its own and stays when the cat leaves, whereas IsFinishFloor
  // looks at what the slots hold now.
  EXPECT_EQ(BuildingManager::IsFinishFloorByID("F02"), 1);
  // A floor without slots has nothing left to fill, so it counts as complete.
  EXPECT_TRUE(BuildingManager::IsFinishFloor(FloorData{.id = "F09"}));
}

TEST_F(BuildingStore, FindsTheFloorOfACatOrADecorationAndKeepsTheStarsOfTheLastVisit) {
  BuildingManager::SetCharacter("F03_Cat", "tabby");
  core::ShopItemData cat{{.id = "tabby", .itemType = core::ListItemType::Character}};
  core::ShopItemData decoration{{.id = "F02_Blue", .itemType = core::ListItemType::Decoration}};
  core::ShopItemData food{{.id = "F02_Blue", .itemType = core::ListItemType::Food}};
  // A cat is found through the place it was put in, but a decoration through the floor that offers
  // it, without having been placed.
  EXPECT_EQ(BuildingManager::GetFloorData(&cat), &tower.floors[2]);
  EXPECT_EQ(BuildingManager::GetFloorData(&decoration), &tower.floors[1]);
  // The id is that of a real decoration, so it is the item type that rules the food out.
  EXPECT_EQ(BuildingManager::GetFloorData(&food), nullptr);
  EXPECT_EQ(BuildingManager::GetFloorData(nullptr), nullptr);

  links->stars = 12;
  // A negative value stands for the current total, here 12; the 7 below is kept as given.
  BuildingManager::SetLastStar(-1);
  EXPECT_EQ(BuildingManager::GetLastStar(), 12);
  BuildingManager::SetLastStar(7);
  EXPECT_EQ(BuildingManager::GetLastStar(), 7);

  // The floor's id is what comes before the first underscore, so F02_Sofa_Left still gives F02.
  // Without an underscore the whole text is returned, even when it is empty.
  for (const auto& [slot, floor] :
       {std::pair{"F02_Sofa", "F02"}, {"F02_Sofa_Left", "F02"}, {"Attic", "Attic"}, {"", ""}}) {
    EXPECT_EQ(BuildingManager::GetFloorID(slot), floor) << slot;
  }
}

// The building screen queues the steps; the store ends each one that has started, and the queue
// then starts the next.
TEST_F(BuildingStore, TheTutorialsStepsFinishOnlyOnceStarted) {
  const auto queue = [](const char* name) {
    // The action does nothing, so a step ends only when the store finishes it.
    auto step = std::make_shared<core::QueueAction>(name, [] {});
    core::QueueManager::AddActionToBuildingQueue(step, true);
    return step;
  };
  EXPECT_FALSE(core::TutorialSteps::IsTutorialPassed(core::TutorialID::CharacterSlot));
  store->introduceCharacterSlot = queue("character slot");
  store->introduceSelectCharacter = queue("select character");
  // The store lets go of its pointers once the steps are done, so the test keeps its own to ask
  // about them afterwards.
  const auto slotStep = store->introduceCharacterSlot;
  const auto selectStep = store->introduceSelectCharacter;
  // The first step starts as soon as it is queued, and the second waits for it to end.
  EXPECT_TRUE(slotStep->IsStarted());
  EXPECT_FALSE(selectStep->IsStarted());

  store->FinishIntroduceCharacterSlots();
  EXPECT_TRUE(slotStep->IsFinished());
  EXPECT_TRUE(selectStep->IsStarted());
  EXPECT_NE(store->introduceSelectCharacter, nullptr);

  store->FinishIntroduceSelectedCharacter();
  EXPECT_TRUE(selectStep->IsFinished());
  EXPECT_EQ(store->introduceCharacterSlot, nullptr);
  EXPECT_EQ(store->introduceSelectCharacter, nullptr);
  EXPECT_TRUE(core::TutorialSteps::IsTutorialPassed(core::TutorialID::CharacterSlot));
  // Going through both steps marks only the CharacterSlot tutorial as passed.
  EXPECT_FALSE(core::TutorialSteps::IsTutorialPassed(core::TutorialID::SelectCharacter));
  EXPECT_EQ(links->panelHidden, 1);

  // With no step left, nothing more happens.
  store->FinishIntroduceSelectedCharacter();
  EXPECT_EQ(links->panelHidden, 1);
}

}  // namespace
}  // namespace purrlo::test
