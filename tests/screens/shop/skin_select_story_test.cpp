// A developer in admin mode dresses the cats from the quick skin picker on the home screen: a panel
// of owned cats over each cat marks the cat of its side, a pick dresses that side's cat alone and
// is kept, the panels grow with the cats owned, and the picker leaves for home or for the shop.

#include <gmock/gmock.h>

#include <string>

#include "core/settings/setting_manager.h"
#include "driver/play_setup.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "gameplay/cats/character_animation.h"
#include "gameplay/scene/cat_character.h"
#include "gameplay/scene/gameplay_scene_manager.h"
#include "meta/shop/shop_manager.h"
#include "screens/shop/skin_btn.h"
#include "screens/shop/skin_panel.h"
#include "services/analytics/track_counter.h"
#include "support/story.h"

namespace purrlo::test {
namespace {

using core::GameState;
using meta::ShopManager;
using screens::SkinPanel;

// The cats owned besides the two free ones, in the catalogue's order.
constexpr const char* kMoreCats[] = {
    "Yellow_Cat", "Cat1_Orange", "Cat1_Grey", "Cat1_White2",  "American_Bobtail_Cat",
    "Black_Cat",  "Cat1_Yellow", "Santa_Cat", "Reindeer_Cat", "Elf_Cat"};

class SkinSelectStory : public testing::Test {
 protected:
  // Real seconds for the picker to come in or go.
  static constexpr double kSettleSeconds = 1;

  // A player past the introductions in admin mode, who owns that many more cats than the free two.
  explicit SkinSelectStory(int moreCats = 0) {
    driver::PassTheIntroductions();
    services::TrackCounter::SetCounter(services::SongEvent::song_result, 3);
    Preferences::SetInt(std::string(NameOf(core::SettingName::AdminMode)), 1);
    for (int cat = 0; cat < moreCats; ++cat) {
      Preferences::SetInt(std::string(ShopManager::ITEM_UNLOCK) + kMoreCats[cat], 1);
    }
    Preferences::Save();
    EXPECT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
  }

  void OpenPicker() {
    ASSERT_TRUE(game.TapWhenShown("AdminSkins")) << NameOf(game.State());
    ASSERT_EQ(game.State(), GameState::SelectSkin);
  }

  void Tap(std::string_view name) {
    ASSERT_TRUE(game.TapWhenShown(name, 2)) << name;
    game.Wait(kSettleSeconds);
  }

  static std::string Button(bool isLeft, std::string_view cat) {
    return std::string(isLeft ? screens::SkinBtn::kLeftPrefix : screens::SkinBtn::kRightPrefix) +
           std::string(cat);
  }

  // A cat's button on a panel is there and marked as the side's cat.
  static bool IsMarked(bool isLeft, std::string_view cat) {
    const Node* node = Scenes::Current().Find(Button(isLeft, cat));
    const auto* button = node != nullptr ? node->Get<screens::SkinBtn>() : nullptr;
    return button != nullptr && button->IsSelected();
  }

  static SkinPanel& Panel(bool isLeft) {
    return *Scenes::Current().Find(isLeft ? "LeftSkinPanel" : "RightSkinPanel")->Get<SkinPanel>();
  }

  // The cat that one of the two in the scene wears now.
  static std::string Wears(bool isLeft) {
    const Node* cat = gameplay::GameplaySceneManager::Instance()->GetCharacter(isLeft);
    const meta::CharacterData* worn = cat->Get<gameplay::CatCharacter>()->animation->CatSkinData();
    return worn != nullptr ? worn->id : "";
  }

  static std::string Saved(bool isLeft) {
    const meta::CharacterData* cat = ShopManager::GetCurrentCharacter(isLeft);
    return cat != nullptr ? cat->id : "";
  }

  Story game;
};

TEST_F(SkinSelectStory, MarksEachSidesCatAMomentAfterOpening) {
  OpenPicker();
  game.Wait(SkinPanel::kSelectDelaySeconds / 2);
  EXPECT_TRUE(game.IsTappable(Button(true, "Brown_Cat")));
  EXPECT_FALSE(IsMarked(true, "Brown_Cat"));
  EXPECT_FALSE(IsMarked(false, "White_Cat"));

  game.Wait(SkinPanel::kSelectDelaySeconds);
  EXPECT_TRUE(IsMarked(true, "Brown_Cat"));
  EXPECT_TRUE(IsMarked(false, "White_Cat"));
  EXPECT_FALSE(IsMarked(true, "White_Cat"));
  // The marked cat takes no tap; the other does.
  EXPECT_FALSE(game.IsTappable(Button(true, "Brown_Cat")));
  EXPECT_TRUE(game.IsTappable(Button(true, "White_Cat")));
}

class SkinSelectOfThreeMoreStory : public SkinSelectStory {
 protected:
  SkinSelectOfThreeMoreStory() : SkinSelectStory(3) {}
};

TEST_F(SkinSelectOfThreeMoreStory, APickOnTheRightDressesTheRightCatAloneAndIsKept) {
  OpenPicker();
  game.Wait(kSettleSeconds);
  Tap(Button(false, "Yellow_Cat"));
  EXPECT_EQ(Wears(false), "Yellow_Cat");
  EXPECT_EQ(Saved(false), "Yellow_Cat");
  EXPECT_EQ(Wears(true), "Brown_Cat");
  EXPECT_EQ(Saved(true), "Brown_Cat");
  EXPECT_TRUE(IsMarked(false, "Yellow_Cat"));
  EXPECT_FALSE(IsMarked(false, "White_Cat"));
  EXPECT_TRUE(IsMarked(true, "Brown_Cat"));
  EXPECT_FALSE(IsMarked(true, "Yellow_Cat"));

  Tap("OK");
  ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
  EXPECT_FALSE(game.IsShown("OK"));
  EXPECT_TRUE(game.IsTappable("AdminSkins"));

  game.Restart();
  ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
  EXPECT_EQ(Saved(false), "Yellow_Cat");
  EXPECT_EQ(Wears(false), "Yellow_Cat");
  EXPECT_EQ(Wears(true), "Brown_Cat");
}

TEST_F(SkinSelectStory, ACatUnlockedWhileThePanelsAreOpenGetsItsButtons) {
  OpenPicker();
  game.Wait(kSettleSeconds);
  ASSERT_FALSE(game.IsShown(Button(true, "Yellow_Cat")));
  ShopManager::UnlockItem(*ShopManager::GetCharacterData("Yellow_Cat"), false);
  game.Wait(kSettleSeconds);
  EXPECT_TRUE(game.IsTappable(Button(true, "Yellow_Cat")));
  EXPECT_TRUE(game.IsTappable(Button(false, "Yellow_Cat")));
  EXPECT_EQ(Panel(true).Items().size(), 3u);
  // The panels made anew still know their sides' cats.
  EXPECT_TRUE(IsMarked(true, "Brown_Cat"));
  EXPECT_TRUE(IsMarked(false, "White_Cat"));
}

TEST_F(SkinSelectStory, TheBackKeyGoesHomeAndTheShopButtonToTheShop) {
  OpenPicker();
  game.Wait(kSettleSeconds);
  game.Press(Key::Escape);
  ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
  EXPECT_FALSE(game.IsShown("OK"));

  OpenPicker();
  game.Wait(kSettleSeconds);
  Tap("Shop");
  EXPECT_EQ(game.State(), GameState::Shop);
  EXPECT_FALSE(game.IsShown("OK"));
  EXPECT_TRUE(game.WaitUntil([this] { return game.IsTappable("Back"); }, 2));
}

// The panels show three rows and a half at most, in the margins that their views keep.
struct Owned {
  int cats;
  float gridHeight;
};

class SkinSelectPanelStory : public testing::WithParamInterface<Owned>, public SkinSelectStory {
 protected:
  SkinSelectPanelStory() : SkinSelectStory(GetParam().cats - 2) {}
};

TEST_P(SkinSelectPanelStory, GrowsWithTheCatsOwned) {
  OpenPicker();
  game.Wait(kSettleSeconds);
  for (const bool isLeft : {true, false}) {
    Node& panel = *Scenes::Current().Find(isLeft ? "LeftSkinPanel" : "RightSkinPanel");
    EXPECT_FLOAT_EQ(panel.Find("List")->Rect().Size().y, GetParam().gridHeight);
    EXPECT_FLOAT_EQ(panel.Find("Background")->Rect().Size().y,
                    GetParam().gridHeight + SkinPanel::kBackgroundPadding);
    EXPECT_EQ(Panel(isLeft).Items().size(), static_cast<std::size_t>(GetParam().cats));
  }
}

INSTANTIATE_TEST_SUITE_P(Cats, SkinSelectPanelStory,
                         testing::Values(Owned{2, 480}, Owned{5, 800}, Owned{12, 880}),
                         [](const testing::TestParamInfo<Owned>& owned) {
                           return std::to_string(owned.param.cats);
                         });

}  // namespace
}  // namespace purrlo::test
