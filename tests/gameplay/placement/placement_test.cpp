#include <gmock/gmock.h>

#include "core/game_system.h"
#include "core/ui/responsive_layout.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "gameplay/placement/cat_placement.h"
#include "gameplay/placement/layer_screen_position_percentage.h"
#include "gameplay/placement/shelf_screen_position_percentage.h"
#include "gameplay/scene/gameplay_scene_manager.h"
#include "notes/note_engine.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using gameplay::GameplaySceneManager;

// The share of the screen's height at which the cats stand unless a setting says otherwise.
constexpr float kCatShare = 0.4f;
constexpr float kShelfTop = gameplay::kFeetIntoShelf / kPixelsPerUnit;
constexpr float kShelfLine =
    (gameplay::kFeetIntoShelf + gameplay::kShelfThickness) / kPixelsPerUnit;

// Two cats with their shelves, the shelf line, and on the interface the table under the shelves
// and an image lined up with each cat's shelf, all placed by the tunables as the scene wakes.
struct PlacedScene {
  explicit PlacedScene(Vec2 screen) : engine({.device = {.screenSize = screen}}) {
    Scenes::Root().AddChild("Managers").Add<core::GameSystem>();
    Spawn([this](Node& scene) { Build(scene); }, Scenes::Current());
    engine.Launch();
  }

  void Build(Node& scene) {
    Node& world = scene.AddChild("World");
    for (const bool isLeft : {true, false}) {
      Node& cat = world.AddChild(isLeft ? "LeftCat" : "RightCat");
      cat.SetPosition({isLeft ? -2.5f : 2.5f, 0});
      (isLeft ? leftCat : rightCat) = &cat;
      (isLeft ? leftPlacement : rightPlacement) =
          &gameplay::BuildCatPlacement(cat, world, isLeft).cat;
    }
    line = &gameplay::BuildShelfLine(world);

    Node& canvas = AddCanvas(scene, "Canvas");
    table = &canvas.AddChild("Table");
    table->Add<gameplay::LayerScreenPositonPercentage>(*table);
    leftImage = &canvas.AddChild("LeftShelfImage");
    leftImage->Rect().Place(anchor::kBottom, {30, 40}, {400, 60});
    leftImage->Add<gameplay::ShelfScreenPositionPercentage>(
        gameplay::ShelfScreenPositionPercentage::Parts{true, *leftImage, *leftPlacement});

    notes::BuildNoteEngine(scene.AddChild("Notes"), -1);
  }

  // The height of a point of the world as a share of the screen's.
  static float ShareOf(const Node& node) {
    return (Camera::WorldToScreen() * node.WorldPosition()).y / Device::Current().screenSize.y;
  }

  TestEngine engine;
  Node* leftCat = nullptr;
  Node* rightCat = nullptr;
  gameplay::CatScreenPercentage* leftPlacement = nullptr;
  gameplay::CatScreenPercentage* rightPlacement = nullptr;
  gameplay::ShelfUnderPosition* line = nullptr;
  Node* table = nullptr;
  Node* leftImage = nullptr;
};

TEST(Placement, CatsStandAtTheirShareAndTheirShelvesSpreadOnWideScreensFromWhereTheyBegan) {
  struct Case {
    Vec2 screen;
    // World units at the screen's middle, and the shelves' spread.
    float catY;
    float spread;
  };
  const Case cases[] = {
      {{1080, 1920}, (768 - 960) / kPixelsPerUnit, 0},
      {{540, 1200}, (480 - 600) / 54.f, 0},
      {{1080, 1600}, (640 - 800) / (800 / 8.889f), 0.2f},
  };
  for (const Case& screen : cases) {
    SCOPED_TRACE(testing::PrintToString(screen.screen));
    PlacedScene scene(screen.screen);
    for (int again = 0; again < 3; ++again) {
      EXPECT_NEAR(scene.leftCat->WorldPosition().y, screen.catY, 0.001f);
      EXPECT_FLOAT_EQ(scene.rightCat->WorldPosition().x, 2.5f);
      const Node& leftShelf = *Scenes::Current().Find("LeftShelf");
      const Node& rightShelf = *Scenes::Current().Find("RightShelf");
      EXPECT_NEAR(leftShelf.WorldPosition().x, -2.5f - screen.spread, 0.001f);
      EXPECT_NEAR(rightShelf.WorldPosition().x, 2.5f + screen.spread, 0.001f);
      EXPECT_NEAR(rightShelf.WorldPosition().y, screen.catY - kShelfTop, 0.001f);
      EXPECT_NEAR(scene.line->GetShelfContactPoint()->WorldPosition().y, screen.catY - kShelfLine,
                  0.001f);
      scene.leftPlacement->SetPosition(kCatShare);
      scene.rightPlacement->SetPosition(kCatShare);
    }
  }
}

TEST(Placement, TheTableReachesUpToTheShelfLineAndAShelfIsOutlinedOnlyWhenAsked) {
  PlacedScene scene({540, 960});
  scene.engine.Step();
  const Box& anchors = scene.table->Rect().Anchors();
  EXPECT_EQ(anchors.min, Vec2(0, 0));
  EXPECT_FLOAT_EQ(anchors.max.x, 1);
  EXPECT_NEAR(anchors.max.y, (384 - 31) / 960.f, 1e-4) << "62 design pixels below the feet";

  Node& outline = *Scenes::Current().Find("LeftShelf")->Find("Outline");
  EXPECT_FALSE(outline.IsActiveSelf());
  outline.Parent()->Get<gameplay::Shelf>()->SetActive(true);
  EXPECT_TRUE(outline.IsActiveSelf());
}

// The cats stand a unit higher in the shop, as the scene manager has them glide there.
TEST(Placement, AnInterfaceShelfWaitsForTheCatsThenFollowsThemIntoTheShopAndStops) {
  PlacedScene scene({540, 960});
  int layouts = 0;
  core::ResponsiveLayout::OnLayoutUpdate.Listen(*scene.leftImage, [&layouts] { ++layouts; });
  const Node& contact = *scene.leftPlacement->GetTableContactPoint();
  const auto imageShare = [&scene] { return scene.leftImage->Rect().Anchors().min.y; };

  scene.engine.Wait(0.05);
  EXPECT_FLOAT_EQ(imageShare(), 0) << "the cats are not known yet";
  scene.engine.Wait(0.06);
  EXPECT_NEAR(imageShare(), PlacedScene::ShareOf(contact), 1e-4) << "0.1 s after it was made";
  EXPECT_EQ(scene.leftImage->Rect().Anchors().max.y, imageShare());
  EXPECT_EQ(scene.leftImage->Rect().Offset(), Vec2(0, 0));
  EXPECT_EQ(layouts, 1);

  GameplaySceneManager::MoveShelf.Raise(true);
  for (int frame = 1; frame <= 3; ++frame) {
    scene.leftCat->SetPosition(scene.leftCat->Position() + Vec2(0, 0.3f));
    scene.engine.Step();
    EXPECT_NEAR(imageShare(), PlacedScene::ShareOf(contact), 1e-4) << "frame " << frame;
  }
  GameplaySceneManager::MoveShelf.Raise(false);
  const float inTheShop = imageShare();
  scene.leftCat->SetPosition(scene.leftCat->Position() - Vec2(0, 1));
  scene.engine.Step();
  EXPECT_FLOAT_EQ(imageShare(), inTheShop);
}

TEST(Placement, AnInterfaceShelfIsPlacedOnTheFirstFrameOnceTheCatsAreKnown) {
  PlacedScene scene({540, 960});
  GameplaySceneManager::OnFindObjectsFinish.Raise();
  scene.engine.Step();
  EXPECT_NEAR(scene.leftImage->Rect().Anchors().min.y,
              PlacedScene::ShareOf(*scene.leftPlacement->GetTableContactPoint()), 1e-4);
}

}  // namespace
}  // namespace purrlo::test
