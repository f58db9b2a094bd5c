// A developer in admin mode opens the animation test from the settings screen, plays each of the
// cat's animations by its button and by its key, goes through every cat of the shop by the arrows
// and the list, and goes back home by the back button and by the back key.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/settings/setting_name.h"
#include "devtools/animation_testing.h"
#include "driver/play_setup.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "gameplay/cats/cat_looks.h"
#include "meta/shop/shop_manager.h"
#include "meta/tower/building_manager.h"
#include "support/story.h"

namespace purrlo::test {
namespace {

using core::GameState;
using devtools::AnimationTesting;
using devtools::CharacterAction;
using testing::Contains;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kScene = "Animation Testing";
// Real seconds for a screen to come in, and for a scene to load behind the loading pop-up.
constexpr double kTransitionSeconds = 1;
constexpr double kLoadSeconds = 10;

class AnimationTestingStory : public testing::Test {
 protected:
  AnimationTestingStory() {
    driver::PassTheIntroductions();
    Preferences::SetInt(std::string(NameOf(core::SettingName::AdminMode)), 1);
    Preferences::Save();
    EXPECT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
  }

  // By the settings screen's button, in the developers' card below the player's rows.
  void OpenTheScene() {
    ASSERT_TRUE(game.TapWhenShown("Settings"));
    game.Wait(kTransitionSeconds);
    for (int drag = 0; drag < 12 && !game.IsTappable("AnimationTest"); ++drag) {
      game.Drag({270, 700}, {270, 500}, 0.3);
      // Until the list has come to rest, a touch only stops it.
      game.Wait(kTransitionSeconds);
    }
    ASSERT_TRUE(game.TapWhenShown("AnimationTest"));
    ASSERT_TRUE(game.WaitUntil(
        [this] { return Scenes::Current().Name() == kScene && game.IsTappable("IdleStart"); },
        kLoadSeconds))
        << Scenes::Current().Name() << " " << NameOf(game.State()) << " " << game.HasQuit();
  }

  void ExpectHome() {
    ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, kLoadSeconds)) << NameOf(game.State());
    EXPECT_EQ(Scenes::Current().Name(), "Main");
    // The tower counts up from here the stars that songs bring.
    EXPECT_EQ(meta::BuildingManager::GetLastStar(), game.TotalStars());
  }

  static AnimationTesting& Scene() {
    return *Scenes::Current().GetAllBelow<AnimationTesting>().front();
  }
  static gameplay::CharacterAnimation& Cat() {
    return *Scenes::Current().GetAllBelow<gameplay::CharacterAnimation>().front();
  }
  // What the cat's body plays.
  static std::string Body() { return Cat().ActiveCharacter().Playing(0).animation; }
  static const std::string& Skin() { return Cat().ActiveCharacter().GetSkeleton().Skin(); }

  // The texts of the lines of the list of pictures.
  static std::vector<std::string> PicturesShown() {
    std::vector<std::string> texts;
    for (Node* line : Scenes::Current().Find("Pictures")->Find("Lines")->ActiveChildren()) {
      texts.push_back(line->Find("Key")->Get<Label>()->Text());
    }
    return texts;
  }

  // Presses the key, and lets go of it in the next frame.
  void PressOneFrame(Key key) {
    game.SetKey(key, true);
    game.Step();
    game.SetKey(key, false);
  }

  Story game;
};

struct Played {
  CharacterAction action;
  Key key;
  // The body's animation that shows it.
  std::string animation;
};

std::vector<Played> EveryAction() {
  const gameplay::CatAnimationNames& names = gameplay::CatLooks::Packaged().animations;
  return {
      {CharacterAction::IdleStart, Key::Digit1, names.idleStart},
      {CharacterAction::IdlePlaying, Key::Digit2, names.idlePlaying},
      {CharacterAction::EatShot, Key::Digit3, names.eatShot},
      {CharacterAction::EatLong, Key::Digit4, names.eatLongBegin},
      {CharacterAction::MissObject, Key::Digit5, names.missedObject},
      {CharacterAction::Cry, Key::Digit6, names.lose},
      {CharacterAction::Happy, Key::Digit7, names.victory},
      {CharacterAction::Listening, Key::Digit8, names.loading},
      // One of the idle actions, drawn at random.
      {CharacterAction::Action, Key::Digit9, ""},
  };
}

void ExpectShows(const Played& played, const std::string& body) {
  if (played.animation.empty()) {
    EXPECT_THAT(gameplay::CatLooks::Packaged().animations.idleActions, Contains(body));
  } else {
    EXPECT_EQ(body, played.animation);
  }
}

TEST_F(AnimationTestingStory, EveryActionPlaysByItsButtonAndByItsKey) {
  ASSERT_NO_FATAL_FAILURE(OpenTheScene());
  for (const Played& played : EveryAction()) {
    const std::string name(NameOf(played.action));
    SCOPED_TRACE(name);
    game.Tap(name);
    ExpectShows(played, Body());
  }
  for (const Played& played : EveryAction()) {
    SCOPED_TRACE(NameOf(played.key));
    // While it is held: letting go of the long eat's key ends it.
    PressOneFrame(played.key);
    ExpectShows(played, Body());
    game.Step();
  }
}

TEST_F(AnimationTestingStory, DigitsOneAndThreeInOneFramePlayOnlyTheFirst) {
  ASSERT_NO_FATAL_FAILURE(OpenTheScene());
  game.Tap("Cry");
  game.SetKey(Key::Digit1, true);
  game.SetKey(Key::Digit3, true);
  game.Step();
  EXPECT_EQ(Body(), gameplay::CatLooks::Packaged().animations.idleStart);
}

TEST_F(AnimationTestingStory, EatLongEndsOneSecondAfterItsLastClickOrWhenItsKeyIsLetGo) {
  const gameplay::CatAnimationNames& names = gameplay::CatLooks::Packaged().animations;
  ASSERT_NO_FATAL_FAILURE(OpenTheScene());
  game.Tap("EatLong");
  game.Wait(0.5);
  game.Tap("EatLong");
  const double secondClick = Time::Now(Clock::Real);
  ASSERT_TRUE(game.WaitUntil([&] { return Body() == names.eatLongEnd; }, 2));
  EXPECT_NEAR(Time::Now(Clock::Real) - secondClick, AnimationTesting::kEatLongSeconds, 0.05)
      << "one end, put off by the second click";

  game.SetKey(Key::Digit4, true);
  game.Wait(2);
  EXPECT_EQ(Body(), names.eatLongLoop) << "for as long as the key is held";
  game.SetKey(Key::Digit4, false);
  game.Step();
  EXPECT_EQ(Body(), names.eatLongEnd);
}

TEST_F(AnimationTestingStory, EverySkinTheShopOffersComesByTheArrowsWhichWrapBothWays) {
  ASSERT_NO_FATAL_FAILURE(OpenTheScene());
  AnimationTesting& scene = Scene();
  std::vector<std::string> listed;
  for (const auto& cat : meta::ShopManager::Characters()) {
    if (cat->unlockType != core::ItemUnlockType::NotAvailable) listed.push_back(cat->skinName);
  }
  ASSERT_THAT(listed, Not(IsEmpty()));
  ASSERT_LT(listed.size(), meta::ShopManager::Characters().size())
      << "the shop has a cat that is not available";
  std::vector<std::string> offered;
  for (const meta::CharacterData* cat : scene.ListData()) offered.push_back(cat->skinName);
  EXPECT_THAT(offered, ElementsAreArray(listed));
  EXPECT_EQ(Scenes::Current().GetAllBelow<Dropdown>().front()->Options().size(), listed.size());

  std::vector<std::string> seen{Skin()};
  for (std::size_t press = 0; press < listed.size(); ++press) {
    PressOneFrame(Key::Right);
    // The list of pictures follows in the frame of the change.
    const std::vector<std::string> sheets =
        devtools::SheetsOf(Cat().ActiveCharacter().GetSkeleton());
    EXPECT_THAT(PicturesShown(), ElementsAreArray(sheets)) << Skin();
    game.Step();
    seen.push_back(Skin());
    EXPECT_EQ(game.ShownText("CharacterName"), Skin());
  }
  EXPECT_EQ(seen.back(), listed.front()) << "from the last to the first";
  seen.pop_back();
  EXPECT_THAT(seen, ElementsAreArray(listed));

  game.Press(Key::Left);
  EXPECT_EQ(Skin(), listed.back()) << "from the first to the last";
  game.Tap("NextCharacter");
  EXPECT_EQ(Skin(), listed.front());
  game.Tap("PreviousCharacter");
  EXPECT_EQ(Skin(), listed.back());
}

TEST_F(AnimationTestingStory, ASkinChosenFromTheList) {
  ASSERT_NO_FATAL_FAILURE(OpenTheScene());
  const meta::CharacterData& third = *Scene().ListData().at(2);
  game.Tap("SkinSelect");
  ASSERT_TRUE(game.TapWhenShown(third.title));
  EXPECT_EQ(Skin(), third.skinName);
  EXPECT_EQ(game.ShownText("CharacterName"), third.skinName);
  EXPECT_EQ(Body(), gameplay::CatLooks::Packaged().animations.idleStart);
  // The arrows go on from there.
  game.Press(Key::Right);
  EXPECT_EQ(Skin(), Scene().ListData().at(3)->skinName);
  EXPECT_EQ(game.ShownText("SkinSelect"), Scene().ListData().at(3)->title);
}

TEST_F(AnimationTestingStory, BackHomeByTheBackButtonAndByTheBackKey) {
  Preferences::SetInt(std::string(meta::BuildingManager::kLastStarKey), 7);
  ASSERT_NO_FATAL_FAILURE(OpenTheScene());
  game.Tap("Back");
  ExpectHome();

  ASSERT_NO_FATAL_FAILURE(OpenTheScene());
  game.Press(Key::Escape);
  ExpectHome();
}

}  // namespace
}  // namespace purrlo::test
