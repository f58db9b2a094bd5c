/*
 * Checks that cats stand at a set share of the screen's height, that their shelves and the shelf
 * line follow them, and that a shelf shows its outline on request. PlacedScene builds it all for
 * one screen size and launches the engine, after which the placements have run. The tests then
 * read world positions from the scene.
 */
#include <gmock/gmock.h>

#include "core/game_system.h"
#include "engine/scene/scenes.h"
#include "gameplay/placement/cat_placement.h"
#include "notes/note_engine.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

// The share of the screen's height at which the cats stand unless a setting says otherwise.
constexpr float kCatShare = 0.4f;
// How far a shelf lies below its cat's position, in world units. The shelf line's contact point
// lies lower still, by the shelf's thickness.
constexpr float kShelfTop = gameplay::kFeetIntoShelf / kPixelsPerUnit;
constexpr float kShelfLine =
    (gameplay::kFeetIntoShelf + gameplay::kShelfThickness) / kPixelsPerUnit;

// Two cats with their shelves and the shelf line, placed by the tunables as the scene wakes.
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
      // Starts at height 0, so a cat found at its share has been moved there by its placement.
      cat.SetPosition({isLeft ? -2.5f : 2.5f, 0});
      (isLeft ? leftCat : rightCat) = &cat;
      (isLeft ? leftPlacement : rightPlacement) =
          &gameplay::BuildCatPlacement(cat, world, isLeft).cat;
    }
    line = &gameplay::BuildShelfLine(world);

    notes::BuildNoteEngine(scene.AddChild("Notes"), -1);
  }

  TestEngine engine;
  Node* leftCat = nullptr;
  Node* rightCat = nullptr;
  gameplay::CatScreenPercentage* leftPlacement = nullptr;
  gameplay::CatScreenPercentage* rightPlacement = nullptr;
  gameplay::ShelfUnderPosition* line = nullptr;
};

TEST(Placement, CatsStandAtTheirShareAndTheirShelvesSpreadOnWideScreensFromWhereTheyBegan) {
  struct Case {
    Vec2 screen;
    // World units at the screen's middle, and the shelves' spread.
    float catY;
    float spread;
  };
  // On 1080x1920 the cats stand 0.4 x 1920 = 768 pixels up, 192 below the middle. On the tall
  // 540x1200 a world unit is 54 pixels, which gives -2.222. On 1080x1600 it is about 90, which
  // gives -1.778, and the shelves move out to 2.7.
  const Case cases[] = {
      {{1080, 1920}, (768 - 960) / kPixelsPerUnit, 0},
      {{540, 1200}, (480 - 600) / 54.f, 0},
      {{1080, 1600}, (640 - 800) / (800 / 8.889f), 0.2f},
  };
  for (const Case& screen : cases) {
    SCOPED_TRACE(testing::PrintToString(screen.screen));
    PlacedScene scene(screen.screen);
    // The first pass checks the placement at launch, the next two check it after the same share is
    // set again. The spread must not add up, or the shelves at 2.7 would creep to 2.9 and 3.1.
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

TEST(Placement, AShelfIsOutlinedOnlyWhenAsked) {
  PlacedScene scene({540, 960});
  scene.engine.Step();
  Node& outline = *Scenes::Current().Find("LeftShelf")->Find("Outline");
  EXPECT_FALSE(outline.IsActiveSelf());
  outline.Parent()->Get<gameplay::Shelf>()->SetActive(true);
  EXPECT_TRUE(outline.IsActiveSelf());
}

}  // namespace
}  // namespace purrlo::test
