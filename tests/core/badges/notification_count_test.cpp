/*
 * Checks how badges turn the numbers of a NotificationCounter into what shows on a button, and
 * when they do so. The fixture installs a Waiting object whose fields the tests change directly. A
 * badge has its number after the first engine step and takes a new one at an explicit recount, so
 * changing a field alone alters nothing on screen. The last test covers something separate, the
 * seen and announced marks kept in Preferences.
 */
#include "core/badges/notification_count.h"

#include <gmock/gmock.h>

#include <map>

#include "core/badges/notification_counter.h"
#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "screens/kit/badge.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::NotificationCount;
using core::NotificationType;

// Answers from plain fields, so that a test decides what waits by assigning to them.
class Waiting : public core::NotificationCounter {
 public:
  int CharactersWaiting() override { return characters; }
  int FoodWaiting() override { return food; }
  bool IsDailyRewardAvailable() override { return isDailyRewardAvailable; }
  int NewSongs() override { return newSongs; }
  // The index operator answers 0 for a category that was not filled in, and adds it to the map as
  // it does so.
  int NewSongsIn(const std::string& category) override { return byCategory[category]; }

  int characters = 0;
  int food = 0;
  bool isDailyRewardAvailable = false;
  int newSongs = 0;
  std::map<std::string, int> byCategory;
};

class Badges : public testing::Test {
 protected:
  Badges() {
    auto owned = std::make_unique<Waiting>();
    // Use takes over the ownership, so the address must be noted before the move. The pointer is
    // good only for as long as the object stays installed.
    waiting = owned.get();
    core::NotificationCounter::Use(std::move(owned));
  }

  // On a button of its own.
  NotificationCount& Badge(NotificationType type, std::string category = "") {
    Node& button = canvas.AddChild("Button");
    button.Rect().Place(anchor::kCenter, {0, 0}, {300, 130});
    NotificationCount& badge = Spawn(screens::kit::BuildBadge, button, type, true);
    badge.songCategory = std::move(category);
    return badge;
  }

  // The number, behind "hidden" when the badge does not show.
  static std::string Shown(const NotificationCount& badge) {
    // A hidden badge still holds its label, so "hidden 0" tells both that the number is 0 and that
    // the badge is switched off.
    Node& node = *badge.GetNode().Find("Badge");
    const std::string number = node.Find("Text")->Get<Label>()->Text();
    return node.IsActive() ? number : "hidden " + number;
  }

  TestEngine engine;
  Node& canvas = AddCanvas(Scenes::Current(), "Canvas");
  Waiting* waiting = nullptr;
};

TEST_F(Badges, EachCountsWhatWaitsOfItsKind) {
  waiting->characters = 2;
  waiting->food = 3;
  waiting->isDailyRewardAvailable = true;
  // Shop adds up two of the sources, 2 characters and 3 food making 5. The daily reward is a yes
  // or no and shows as 1. The last three kinds have nothing waiting in this counter, so they come
  // to 0 and hide.
  const std::pair<NotificationType, const char*> cases[] = {
      {NotificationType::Shop, "5"},
      {NotificationType::Character, "2"},
      {NotificationType::Food, "3"},
      {NotificationType::DailyReward, "1"},
      {NotificationType::Theme, "hidden 0"},
      {NotificationType::Achievement, "hidden 0"},
      {NotificationType::RoomReward, "hidden 0"},
  };
  std::vector<NotificationCount*> badges;
  for (const auto& [type, shown] : cases) badges.push_back(&Badge(type));
  engine.Step();
  for (std::size_t i = 0; i < badges.size(); ++i) EXPECT_EQ(Shown(*badges[i]), cases[i].second);
}

TEST_F(Badges, ARecountOfOneKindLeavesTheOthersAsTheyWere) {
  waiting->byCategory = {{"Pop", 1}, {"Rock", 0}};
  waiting->newSongs = 1;
  waiting->characters = 1;
  NotificationCount& pop = Badge(NotificationType::SongCategory, "Pop");
  NotificationCount& rock = Badge(NotificationType::SongCategory, "Rock");
  NotificationCount& newSongs = Badge(NotificationType::NewSongs);
  NotificationCount& shop = Badge(NotificationType::Shop);
  engine.Step();

  // All the numbers change here, but the recount asks for the song categories alone. The other two
  // badges must go on showing 1 until UpdateAll, after which Shop shows 2 for its two characters.
  waiting->byCategory = {{"Pop", 0}, {"Rock", 4}};
  waiting->newSongs = 4;
  waiting->characters = 2;
  NotificationCount::UpdateByNotificationType(NotificationType::SongCategory);
  EXPECT_EQ(Shown(pop), "hidden 0");
  EXPECT_EQ(Shown(rock), "4");
  EXPECT_EQ(Shown(newSongs), "1");
  EXPECT_EQ(Shown(shop), "1");

  NotificationCount::UpdateAll();
  EXPECT_EQ(Shown(newSongs), "4");
  EXPECT_EQ(Shown(shop), "2");
}

TEST_F(Badges, ABadgeThatWasAwayKeepsItsCountUntilTheNextRecount) {
  waiting->food = 1;
  NotificationCount& food = Badge(NotificationType::Food);
  engine.Step();
  Node& button = *food.GetNode().Parent();

  // Switching off the parent takes the badge out of sight with it, so the recount that follows
  // passes it by.
  button.SetActive(false);
  waiting->food = 3;
  NotificationCount::UpdateAll();
  button.SetActive(true);
  engine.Step();
  // Coming back does not count again: the badge still shows the 1 from before, although 3 are
  // waiting.
  EXPECT_EQ(Shown(food), "1");

  NotificationCount::UpdateAll();
  EXPECT_EQ(Shown(food), "3");
}

TEST_F(Badges, ABadgeWithoutANumberIsADot) {
  waiting->characters = 7;
  Node& button = canvas.AddChild("Button");
  NotificationCount& dot =
      Spawn(screens::kit::BuildBadge, button, NotificationType::Character, false);
  engine.Step();
  // Seven characters wait, so the dot is lit, but its text stays off because the badge was built
  // without a number.
  EXPECT_TRUE(dot.GetNode().Find("Badge")->IsActive());
  EXPECT_FALSE(dot.GetNode().Find("Badge")->Find("Text")->IsActive());
}

TEST_F(Badges, SeenAndAnnouncedItemsStaySoForGood) {
  NotificationCount::ClearNotification(NotificationType::Food, "donut");
  NotificationCount::AddNotification(NotificationType::Building, "floor_2");
  // The key joins the kind of mark, the name of the type and the id of the item. Changing any of
  // these parts would lose the marks already stored on a device.
  EXPECT_EQ(Preferences::GetInt("notificationCleared.Food.donut"), 1);
  EXPECT_EQ(Preferences::GetInt("notificationAdded.Building.floor_2"), 1);

  // After a restart the answers can come only from what was stored.
  engine.Restart();
  EXPECT_TRUE(NotificationCount::IsNotificationCleared(NotificationType::Food, "donut"));
  EXPECT_TRUE(NotificationCount::CheckAddNotification(NotificationType::Building, "floor_2"));
  // A mark holds for one type and one item: "donut" is seen as food but not as a character.
  // Announcing an item does not mark it as seen, so "floor_2" is still uncleared.
  EXPECT_FALSE(NotificationCount::IsNotificationCleared(NotificationType::Character, "donut"));
  EXPECT_FALSE(NotificationCount::CheckAddNotification(NotificationType::Building, "floor_3"));
  EXPECT_FALSE(NotificationCount::IsNotificationCleared(NotificationType::Building, "floor_2"));
}

}  // namespace
}  // namespace purrlo::test
