/*
 * Checks how the counter of all stars writes its number, and that it shows the stored total when
 * built and each new total raised afterwards.
 */
#include "screens/hud/total_star_text.h"

#include <gmock/gmock.h>

#include "catalogue/scores_manager.h"
#include "engine/draw/canvas.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "screens/hud/total_star_layout.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using screens::TotalStarText;

TEST(TotalStarText, SetsItsThousandsApartAsInEveryLanguage) {
  // Digits are set apart in threes from the right: 999 needs no comma and 1234 is given one. The
  // sign is not counted as a digit.
  const std::vector<std::pair<int, std::string>> cases{
      {0, "0"}, {999, "999"}, {1234, "1,234"}, {1000000, "1,000,000"}, {-4321, "-4,321"}};
  for (const auto& [value, shown] : cases) EXPECT_EQ(TotalStarText::Grouped(value), shown);
}

TEST(TotalStarText, ShowsTheStoredTotalAndEachNewOne) {
  TestEngine engine;
  // Stored before the counter is built, so the counter has to read the total itself; no event
  // tells it.
  catalogue::ScoresManager::AddTotalStar(1234);
  Node& canvas = AddCanvas(Scenes::Current(), "Canvas");
  TotalStarText& counter = Spawn(screens::BuildTotalStarText, canvas, anchor::kTopRight, Vec2(0));
  const Label& number = *counter.GetNode().Find("Number")->Get<Label>();
  EXPECT_EQ(number.Text(), "1,234");

  // The event carries the whole new total, not an addition: 56 replaces 1,234.
  TotalStarText::onValueUpdate.Raise(56);
  engine.Step();
  EXPECT_EQ(number.Text(), "56");

  counter.SetEnable(false);
  EXPECT_FALSE(counter.GetNode().IsActive());
}

}  // namespace
}  // namespace purrlo::test
