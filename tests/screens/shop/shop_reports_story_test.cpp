// A player in the shop turns its pages, looks at a cat and cannot pay for another: the shop
// reports the pages that the player opened by a tab, the cats' and the food's alone, the cat
// looked at and the payment refused. The page that the shop opens on is no visit.

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/data_folder.h"
#include "screens/shop/shop_story.h"

namespace purrlo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ShopReportsStory : public ShopStory {
 protected:
  // The parameters of every report of that event so far, in order, as the local analytics
  // wrote them down.
  static std::vector<nlohmann::json> Reported(const std::string& event) {
    std::ifstream file(DataFolder::Path("analytics.jsonl"));
    std::vector<nlohmann::json> reports;
    for (std::string line; std::getline(file, line);) {
      const nlohmann::json record = nlohmann::json::parse(line);
      if (record.value("event", "") == event) reports.push_back(record["parameters"]);
    }
    return reports;
  }

  static std::vector<std::string> TabsVisited() {
    std::vector<std::string> tabs;
    for (const nlohmann::json& report : Reported("shop_click")) tabs.push_back(report["tab"]);
    return tabs;
  }
};

TEST_F(ShopReportsStory, ReportsThePagesTheCatLookedAtAndThePaymentRefused) {
  OpenShop();
  EXPECT_THAT(TabsVisited(), IsEmpty());

  // The rooms' page is visited without a report.
  Tap("Tab:Food");
  Tap("Tab:Rooms");
  Tap("Tab:Cats");
  EXPECT_THAT(TabsVisited(), ElementsAre("food", "character"));

  Tap("TryOn:Yellow_Cat");
  const std::vector<nlohmann::json> previews = Reported("shop_preview");
  ASSERT_EQ(previews.size(), 1u);
  EXPECT_EQ(previews[0]["item_id"], "Yellow_Cat");
  EXPECT_EQ(previews[0]["status"], "locked");

  // A cat of more coins than the player has.
  ASSERT_TRUE(BringIntoSight("Page:Cats", "Unlock:American_Bobtail_Cat"));
  Tap("Unlock:American_Bobtail_Cat");
  DismissNotice("You don’t have enough coins yet.");
  const std::vector<nlohmann::json> refused = Reported("shop_unlock_failed");
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0]["item_id"], "American_Bobtail_Cat");
}

}  // namespace
}  // namespace purrlo::test
