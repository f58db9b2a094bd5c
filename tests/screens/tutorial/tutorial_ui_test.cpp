#include "screens/tutorial/tutorial_ui.h"

#include <gmock/gmock.h>

#include <optional>

#include "core/ui/animated_ui_fade.h"
#include "core/ui/banner_state.h"
#include "driver/visible_nodes.h"
#include "engine/draw/canvas.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/text/translations.h"
#include "gameplay/input/cat_swipe_control.h"
#include "screens/tutorial/tutorial_layout.h"
#include "services/ads/banner_ui_overlay.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::TutorialID;
using gameplay::CatSwipeControl;
using screens::MessagePosition;
using screens::TutorialUI;

// Longer than the hole takes to close in, and the message to come up after it.
constexpr double kShowSeconds = 0.6;

// The overlay as the start-up makes it, beside the scene, and buttons to introduce on a canvas of
// the scene's own. The screen is 540x960, so a design pixel is half a pixel.
class Introductions : public testing::Test {
 protected:
  Introductions() : Introductions(EngineSetup()) {}
  explicit Introductions(EngineSetup setup) : engine(std::move(setup)) {
    Translations::SetLanguage("English");
    overlay = &Spawn(screens::BuildTutorialOverlay, Scenes::Root());
    canvas = &AddCanvas(Scenes::Current(), "Home");
    engine.Step();
  }

  // A button of `size` design pixels whose `corner` is at the same corner of the screen.
  Node& AddButton(Vec2 size, Vec2 corner = anchor::kCenter, Vec2 offset = {0, 0}) {
    Node& button = canvas->AddChild("Button");
    button.Rect().Place(corner, offset, size);
    return button;
  }

  void Introduce(TutorialID id, Node& target, MessagePosition position = MessagePosition::Above) {
    overlay->Show(
        id, target, [this, id] { tapped.push_back(id); }, "tutorial_skins", position, 0.7f);
    engine.Wait(kShowSeconds);
  }

  static Node& Hole() { return *Scenes::Root().Find("Hole"); }

  static std::optional<driver::VisibleNode> Shown(std::string_view text) {
    for (const driver::VisibleNode& node : driver::ListVisibleNodes()) {
      if (node.text == text) return node;
    }
    return std::nullopt;
  }

  // In pixels from the top left, as the visible nodes are.
  static Box FromTopLeft(const Box& onScreen) {
    const Vec2 center = driver::FlipVertically(onScreen.Center());
    return Box::Around(center, onScreen.Size());
  }

  TestEngine engine;
  TutorialUI* overlay = nullptr;
  Node* canvas = nullptr;
  std::vector<TutorialID> tapped;
};

TEST_F(Introductions, TheHoleIsASquareAroundTheTargetWithinItsBounds) {
  const struct {
    Vec2 target;
    float side;
  } cases[] = {{{40, 40}, 128}, {{1200, 300}, 1024}, {{300, 100}, 350}};
  for (const auto& [size, side] : cases) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    Node& button = AddButton(size, anchor::kBottomLeft, {100, 200});
    Introduce(TutorialID::Skins, button);
    EXPECT_EQ(Hole().Rect().Size(), Vec2(side));
    EXPECT_EQ(Hole().Rect().OnScreen().Center(), button.Rect().OnScreen().Center());
    overlay->Hide();
    button.Destroy();
  }
}

TEST_F(Introductions, ATapOnTheTargetPassesItOnceAndGivesTheCatsTheirTouchesBack) {
  Node& button = AddButton({200, 180}, anchor::kBottom, {0, 100});
  Introduce(TutorialID::Skins, button);
  EXPECT_TRUE(TutorialUI::IsActive());
  EXPECT_FALSE(CatSwipeControl::IsInputEnabled());

  // The rest of the screen takes the tap, and lets nothing through.
  engine.Tap(Vec2{270, 100});
  EXPECT_TRUE(tapped.empty());
  EXPECT_TRUE(TutorialUI::IsActive());

  engine.Tap("TutorialTarget");
  EXPECT_THAT(tapped, testing::ElementsAre(TutorialID::Skins));
  EXPECT_EQ(Preferences::GetInt("Tutorial_Skins"), 1);
  EXPECT_FALSE(TutorialUI::IsActive());
  EXPECT_TRUE(CatSwipeControl::IsInputEnabled());
  EXPECT_FALSE(Shown("Change Cats Skin"));

  engine.Tap(driver::FlipVertically(button.Rect().OnScreen().Center()));
  EXPECT_EQ(tapped.size(), 1);
}

TEST_F(Introductions, OneThatIsPassedOrComesWhileAnotherShowsIsLeftOut) {
  Node& songs = AddButton({200, 180}, anchor::kBottomLeft, {100, 100});
  Node& house = AddButton({200, 180}, anchor::kBottomRight, {-100, 100});
  TutorialUI::SetPassTutorial(TutorialID::Skins);
  Introduce(TutorialID::Skins, songs);
  EXPECT_FALSE(TutorialUI::IsActive());
  EXPECT_FALSE(Shown("Change Cats Skin"));

  Introduce(TutorialID::Songs, songs);
  Introduce(TutorialID::Building, house);
  EXPECT_EQ(Hole().Rect().OnScreen().Center(), songs.Rect().OnScreen().Center());
  engine.Tap("TutorialTarget");
  EXPECT_THAT(tapped, testing::ElementsAre(TutorialID::Songs));
  EXPECT_FALSE(TutorialUI::IsTutorialPassed(TutorialID::Building));

  // Made new again, the step shows again.
  TutorialUI::SetDefaultTutorial(TutorialID::Songs);
  Introduce(TutorialID::Songs, songs);
  EXPECT_TRUE(TutorialUI::IsActive());
  EXPECT_TRUE(Shown("Change Cats Skin"));
}

// A notch of 40 pixels, and the banner under it.
class IntroductionsUnderABanner : public Introductions {
 protected:
  IntroductionsUnderABanner() : Introductions(EngineSetup{.device = {.unsafeEdges = {.top = 40}}}) {
    services::BannerUIOverlay::CalculateOffsetForBanner();
    core::BannerState::SetShown(true);
  }
};

TEST_F(IntroductionsUnderABanner, TheMessageStandsBesideItsTargetOnScreenAndClearOfTheBanner) {
  const float bannerBottom = 40 + services::BannerUIOverlay::BannerHeight() / 2;
  const Box room{{0, bannerBottom}, {540, 960}};
  // `towards` is where the message lies from the target, seen from the top left: -1 or 1 along
  // an axis, or 0 where that does not matter.
  const struct {
    Vec2 corner;
    Vec2 offset;
    MessagePosition position;
    Vec2 towards;
  } cases[] = {
      {anchor::kCenter, {0, 0}, MessagePosition::TopLeft, {-1, -1}},
      // The screen's edges keep it in; where that would put it over the target, it goes to the
      // other side.
      {anchor::kBottomLeft, {60, 80}, MessagePosition::TopLeft, {0, -1}},
      {anchor::kBottomRight, {-60, 80}, MessagePosition::BottomRight, {0, -1}},
      {anchor::kTopRight, {-40, -160}, MessagePosition::TopRight, {0, 1}},
      {anchor::kTopLeft, {40, -160}, MessagePosition::Left, {1, 0}},
      {anchor::kBottom, {0, 80}, MessagePosition::ScreenCenter, {0, -1}},
  };
  for (const auto& [corner, offset, position, towards] : cases) {
    SCOPED_TRACE(testing::Message() << "side " << static_cast<int>(position) << " of a button at "
                                    << corner.x << "," << corner.y);
    TutorialUI::SetDefaultTutorial(TutorialID::Skins);
    Node& button = AddButton({200, 180}, corner, offset);
    Introduce(TutorialID::Skins, button, position);

    const std::optional<driver::VisibleNode> message = Shown("Change Cats Skin");
    ASSERT_TRUE(message);
    const Box hole = FromTopLeft(Hole().Rect().OnScreen());
    EXPECT_TRUE(room.Contains(message->rect));
    EXPECT_FALSE(message->rect.Overlaps(hole));
    const Vec2 apart = message->rect.Center() - hole.Center();
    for (const int axis : {0, 1}) {
      if (towards[axis] != 0) {
        EXPECT_GT(apart[axis] * towards[axis], 0) << "axis " << axis;
      }
    }
    engine.Tap("TutorialTarget");
    button.Destroy();
  }
}

}  // namespace
}  // namespace purrlo::test
