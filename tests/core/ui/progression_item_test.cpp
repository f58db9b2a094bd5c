/*
 * Checks an item that fills up as its stored count nears its price, and unlocks when it gets
 * there. SetData shows the stored share at once, while IncreaseProgression stores the new count
 * first and then animates towards it. The tests read the label, fill and lock on one side and the
 * map behind the store on the other.
 */
#include <gmock/gmock.h>

#include <map>

#include "core/ui/progression_item.h"
#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::ProgressionItem;

// Keeps progress in a map owned by the caller, which must outlive the store. An id not yet in the
// map is added and reads as 0.
class Counts : public core::ProgressionStore {
 public:
  explicit Counts(std::map<std::string, int>& counts) : counts_(counts) {}

  int GetProgression(const core::ShopItemData& item) override { return counts_[item.id]; }
  void SetProgression(const core::ShopItemData& item, int value) override {
    counts_[item.id] = value;
  }

 private:
  std::map<std::string, int>& counts_;
};

core::ShopItemData Cat(std::string id, int price) {
  core::ShopItemData cat;
  cat.id = std::move(id);
  cat.price = price;
  return cat;
}

// A cat earned after three songs, two of which have been played.
class ProgressionItems : public testing::Test {
 protected:
  ProgressionItems() {
    // The store has to be in place first, as SetData takes the item's count from it.
    ProgressionItem::UseStore(std::make_unique<Counts>(counts));
    item.SetData(Cat("cat_tabby", 3));
  }

  Node& Part(std::string name) {
    Node& node = canvas.AddChild(std::move(name));
    node.Rect().Place(anchor::kCenter, {0, 0}, {200, 200});
    return node;
  }

  std::string Percent() const { return label.Text(); }
  bool IsLocked() const { return locked.GetNode().IsActive(); }

  std::map<std::string, int> counts{{"cat_tabby", 2}};
  TestEngine engine;
  Node& canvas = AddCanvas(Scenes::Current(), "Canvas");
  Image& preview = Part("Preview").Add<Image>(kWhite);
  Image& locked = Part("Locked").Add<Image>(kWhite);
  Node& shine = Part("Shine");
  Node& collected = Part("Collected");
  Label& label = Part("Label").Add<Label>("", TextStyle{});
  ProgressionItem& item = canvas.Add<ProgressionItem>(ProgressionItem::Parts{
      .itemPreview = preview,
      .previewLocked = locked,
      .shineFx = shine,
      .collected = collected,
      .label = label,
  });
};

TEST_F(ProgressionItems, ShowsTheStoredProgressAndCountsUpToTheUnlock) {
  // 2 of 3 is 66.67%, cut rather than rounded in the label, while the fill keeps the fraction.
  EXPECT_EQ(Percent(), "66%");
  EXPECT_FLOAT_EQ(preview.fill, 2 / 3.f);
  EXPECT_TRUE(IsLocked());
  EXPECT_FALSE(shine.IsActive() || collected.IsActive());

  std::vector<bool> earned;
  item.IncreaseProgression(
      1, [&](bool isEarned) { earned.push_back(isEarned); }, "Progress");
  EXPECT_EQ(counts["cat_tabby"], 3);
  // The count-up is still under way after 0.25 s and done by 0.5 s. Then the lock goes and the
  // callback hears true, as 3 of 3 is earned.
  engine.Wait(0.25);
  EXPECT_TRUE(IsLocked());
  engine.Wait(0.25);
  EXPECT_EQ(Percent(), "100%");
  EXPECT_FALSE(IsLocked());
  EXPECT_THAT(earned, testing::ElementsAre(true));

  item.Activate();
  EXPECT_TRUE(shine.IsActive());
  EXPECT_FALSE(label.GetNode().IsActive());
}

TEST_F(ProgressionItems, ProgressOutsideItsRangeShowsAsItsEnds) {
  item.SetProgress(-0.5f);
  EXPECT_EQ(Percent(), "0%");
  EXPECT_EQ(preview.fill, 0);
  EXPECT_TRUE(IsLocked());
  item.SetProgress(1.7f);
  EXPECT_EQ(Percent(), "100%");
  EXPECT_EQ(preview.fill, 1);
  EXPECT_FALSE(IsLocked());

  // An item that costs nothing is earned from the start.
  item.SetData(Cat("cat_free", 0));
  // Count and price are both 0 here, and 0 / 0 has no value, yet the item must read as full.
  EXPECT_EQ(Percent(), "100%");
}

TEST_F(ProgressionItems, TheStoredProgressDoesNotWaitForAnAnimationThatIsCutShort) {
  counts["cat_tabby"] = 0;
  item.SetData(Cat("cat_tabby", 3));
  bool isCalled = false;
  item.IncreaseProgression(
      1, [&](bool) { isCalled = true; }, "Progress");
  engine.Wait(0.1);
  // The name given to IncreaseProgression finds its tween. Killing it drops the callback, but the
  // count of 1 is already stored, so loading the item again shows 1 of 3.
  Tweens::Kill(std::string("Progress"));
  engine.Wait(1);
  EXPECT_FALSE(isCalled);
  EXPECT_EQ(counts["cat_tabby"], 1);

  item.SetData(Cat("cat_tabby", 3));
  EXPECT_EQ(Percent(), "33%");
}

}  // namespace
}  // namespace purrlo::test
