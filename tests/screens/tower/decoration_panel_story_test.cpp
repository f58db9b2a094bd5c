// A player on the open first floor furnishes its slots from the decoration panel: a free
// decoration built by the hammer, others bought with coins or videos, a change of mind, and the
// ways the panel goes away.

#include <fstream>

#include "core/sound/sound_manager.h"
#include "engine/draw/sprite_view.h"
#include "engine/storage/data_folder.h"
#include "screens/tower/building_floor.h"
#include "screens/tower/building_icon.h"
#include "screens/tower/decoration_slot.h"
#include "tower_story.h"

namespace purrlo::test {
namespace {

using meta::BuildingManager;
using screens::DecorationPanel;
using screens::DecorationSlot;

// Real seconds from the tap to the decoration standing in its slot: the hammer's fifteen swings,
// its wait and shrinking, and the zoom.
constexpr double kBuildSeconds = 2.5;

class DecorationPanelStory : public TowerStory {
 protected:
  static DecorationSlot& Slot(const std::string& id) {
    return *Floor("F01").GetNode().Find(id)->Get<DecorationSlot>();
  }

  static DecorationPanel& Panel() { return Screen().Decorations(); }

  // What the slot shows on the floor.
  static std::string Picture(const std::string& slotId) {
    return Slot(slotId).GetNode().Find("Preview")->Get<SpriteView>()->sprite.Name();
  }

  static bool IsChosen(const std::string& decorationId) {
    Node* cell = Panel().GetNode().Find(decorationId);
    return cell != nullptr && cell->Find("Chosen")->IsActiveSelf();
  }

  // A built slot has no hammer to tap: its picture takes the tap.
  void TapSlot(const std::string& id) {
    const Box area = Slot(id).ClickArea().Rect().OnScreen();
    game.Tap(driver::FlipVertically(area.Center()));
    game.Wait(kSettleSeconds);
  }

  void Build(const std::string& slotId, const std::string& decorationId) {
    Tap("Build " + slotId);
    ASSERT_TRUE(game.TapWhenShown("Unlock:" + decorationId, 2));
    game.Wait(kBuildSeconds);
  }

  // The last report of a decoration's unlock: how it was had, and for how much.
  static std::string LastUnlockReport() {
    std::ifstream file(DataFolder::Path("analytics.jsonl"));
    std::string last;
    for (std::string line; std::getline(file, line);) {
      if (line.find("\"building_furniture_unlock\"") != std::string::npos) last = line;
    }
    return last;
  }
};

TEST_F(DecorationPanelStory, AFreeDecorationIsBuiltByTheHammerAndTheSlotAfterItAppears) {
  PassTheTowerIntroduction();
  OpenTower();
  ASSERT_FALSE(game.IsShown("Build F01_Lamp")) << "the lamp needs the cushion first";

  Tap("Build F01_Cushion");
  EXPECT_TRUE(game.Says("Decorations"));
  EXPECT_EQ(game.ShownText("Unlock:F01_PlumpCushion"), "Free");
  EXPECT_EQ(game.ShownText("Unlock:F01_VelvetCushion"), "300");
  EXPECT_TRUE(Slot("F01_Cushion").IsHighlighted());

  // Taking it puts the panel away at once, and the hammer strikes before the cushion shows.
  ASSERT_TRUE(game.TapWhenShown("Unlock:F01_PlumpCushion"));
  game.Wait(0.1);
  EXPECT_FALSE(Panel().IsAppeared());
  EXPECT_FALSE(Screen().IsInteractable());
  EXPECT_EQ(Picture("F01_Cushion"), "tower/f01/slot_cushion");
  game.Wait(kBuildSeconds);
  EXPECT_EQ(Slot("F01_Cushion").buildingIcon->SwingCount(), screens::BuildingIcon::kRotationCount);
  EXPECT_FALSE(game.IsShown("Build F01_Cushion"));
  EXPECT_EQ(Picture("F01_Cushion"), "tower/f01/decorations/plump_cushion");
  EXPECT_FALSE(Slot("F01_Cushion").IsHighlighted());
  EXPECT_TRUE(game.IsShown("Build F01_Lamp"));
  EXPECT_TRUE(Screen().IsInteractable());
  EXPECT_EQ(game.Coins(), kCoins);

  LeaveTower();
  game.Restart();
  OpenTower();
  EXPECT_EQ(Picture("F01_Cushion"), "tower/f01/decorations/plump_cushion");
  EXPECT_FALSE(game.IsShown("Build F01_Cushion"));
  EXPECT_TRUE(game.IsShown("Build F01_Lamp"));
}

TEST_F(DecorationPanelStory, CoinsAndVideosPayForTheOthersAndAChangeOfMindSwapsAtOnce) {
  PassTheTowerIntroduction();
  OpenTower();
  Build("F01_Cushion", "F01_PlumpCushion");

  // A built slot opens on its choice, and what it buys goes in with no hammer.
  TapSlot("F01_Cushion");
  EXPECT_TRUE(IsChosen("F01_PlumpCushion"));
  Tap("Unlock:F01_VelvetCushion");
  EXPECT_EQ(game.Coins(), kCoins - 300);
  EXPECT_TRUE(Panel().IsAppeared());
  EXPECT_EQ(Picture("F01_Cushion"), "tower/f01/decorations/velvet_cushion");
  EXPECT_TRUE(IsChosen("F01_VelvetCushion"));
  EXPECT_FALSE(IsChosen("F01_PlumpCushion"));
  Tap("Choose:F01_PlumpCushion");
  EXPECT_EQ(Picture("F01_Cushion"), "tower/f01/decorations/plump_cushion");
  EXPECT_EQ(BuildingManager::GetDecorationInSlot("F01_Cushion"), "F01_PlumpCushion");
  EXPECT_EQ(game.Coins(), kCoins - 300);
  Tap("Close");

  // A price of two videos asks for both: the first only counts.
  Tap("Build F01_ScratchingPost");
  EXPECT_EQ(game.ShownText("Unlock:F01_RibbonPost"), "0/2");
  Tap("Unlock:F01_RibbonPost");
  ASSERT_TRUE(game.WatchTheVideo());
  game.Wait(kSettleSeconds);
  EXPECT_EQ(game.ShownText("Unlock:F01_RibbonPost"), "1/2");
  EXPECT_THAT(LastUnlockReport(), testing::HasSubstr("\"furniture_id\":\"F01_RibbonPost\""));
  EXPECT_TRUE(BuildingManager::GetDecorationInSlot("F01_ScratchingPost").empty());
  Tap("Unlock:F01_RibbonPost");
  ASSERT_TRUE(game.WatchTheVideo());
  game.Wait(kBuildSeconds);
  EXPECT_EQ(Picture("F01_ScratchingPost"), "tower/f01/decorations/ribbon_post");
  EXPECT_TRUE(game.IsShown("Build F01_Garland"));

  LeaveTower();
  game.Restart();
  OpenTower();
  EXPECT_EQ(Picture("F01_Cushion"), "tower/f01/decorations/plump_cushion");
  EXPECT_EQ(Picture("F01_ScratchingPost"), "tower/f01/decorations/ribbon_post");
}

TEST_F(DecorationPanelStory, TooFewCoinsOrAChoiceNotYetHadChangeNothing) {
  PassTheTowerIntroduction();
  Preferences::SetInt(meta::CurrencyManager::KeyOf(meta::CurrencyType::Coin), 250);
  OpenTower();
  Tap("Build F01_Cushion");

  Tap("Unlock:F01_VelvetCushion");
  ASSERT_TRUE(game.Says("You don’t have enough coins yet."));
  Tap("OK");
  EXPECT_EQ(game.Coins(), 250);

  // A locked one's picture is only looked at, with the error's sound.
  ASSERT_TRUE(game.TapWhenShown("TryOn:F01_HeartCushion"));
  EXPECT_FALSE(core::SoundManager::IsGateOpen());
  game.Wait(kSettleSeconds);
  EXPECT_TRUE(Panel().IsAppeared());
  EXPECT_TRUE(game.IsShown("Build F01_Cushion"));
  EXPECT_TRUE(BuildingManager::GetDecorationInSlot("F01_Cushion").empty());
  EXPECT_EQ(Picture("F01_Cushion"), "tower/f01/slot_cushion");
}

TEST_F(DecorationPanelStory, TheSameSlotKeepsItsCellsAndAnotherSlotHasItsOwn) {
  PassTheTowerIntroduction();
  OpenTower();
  Tap("Build F01_Cushion");
  const Ref<screens::ShopItemView> first = Panel().FirstCell();
  ASSERT_TRUE(first);
  EXPECT_EQ(Panel().Cells().size(), 3u);
  Tap("Close");
  Tap("Build F01_Cushion");
  EXPECT_EQ(Panel().FirstCell(), first.Get());

  Tap("Close");
  Tap("Build F01_ScratchingPost");
  EXPECT_FALSE(first);
  EXPECT_EQ(Panel().Cells().size(), 3u);
  EXPECT_TRUE(game.IsTappable("Unlock:F01_RopePost"));
  EXPECT_FALSE(game.IsShown("Unlock:F01_PlumpCushion"));
}

TEST_F(DecorationPanelStory, TheBackKeyPutsThePanelAwayAndTheCloseButtonTakesTheGlowToo) {
  PassTheTowerIntroduction();
  OpenTower();
  Tap("Build F01_Cushion");
  game.Press(Key::Escape);
  game.Wait(kSettleSeconds);
  EXPECT_FALSE(Panel().IsAppeared());
  EXPECT_TRUE(IsInTower());
  EXPECT_TRUE(Slot("F01_Cushion").IsHighlighted());
  EXPECT_TRUE(Screen().ScrollRect().isScrollable);

  Tap("Build F01_Cushion");
  Tap("Close");
  EXPECT_FALSE(Panel().IsAppeared());
  EXPECT_FALSE(Slot("F01_Cushion").IsHighlighted());
  EXPECT_TRUE(Screen().ScrollRect().isScrollable);

  // With the panel away, the back key is the screen's again.
  game.Press(Key::Escape);
  ASSERT_TRUE(game.WaitFor(core::GameState::ActionPhase, kLoadSeconds + 5)) << NameOf(game.State());
}

TEST_F(DecorationPanelStory, TheIntroductionPointsAtTheFirstCellAndHoldsTheBackKeyTillItIsTaken) {
  OpenTower();
  // The first floor's stars count up, then the hammer of its first slot is pointed at.
  ASSERT_TRUE(game.WaitUntil([this] { return game.Says("Select Your Decorations"); }, 5));
  Tap("TutorialTarget");
  ASSERT_TRUE(Panel().IsAppeared());
  ASSERT_TRUE(game.WaitUntil([this] { return game.Says("Collect Your Reward"); }, 3));
  const Box target = game.Visible("TutorialTarget")->rect;
  EXPECT_TRUE(target.Contains(game.Visible("Unlock:F01_PlumpCushion")->rect.Center()));

  game.Press(Key::Escape);
  game.Wait(kSettleSeconds);
  EXPECT_TRUE(Panel().IsAppeared());
  EXPECT_TRUE(IsInTower());

  Tap("TutorialTarget");
  game.Wait(kBuildSeconds);
  EXPECT_EQ(Picture("F01_Cushion"), "tower/f01/decorations/plump_cushion");
  EXPECT_TRUE(core::TutorialSteps::IsTutorialPassed(core::TutorialID::SelectDecoration));
}

}  // namespace
}  // namespace purrlo::test
