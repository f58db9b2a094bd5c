/*
 * Checks a bar of tabs in which selecting one switches the others off. The fixture builds the tabs
 * first, as the manager takes the finished list, and records the manager's selection events. Taps
 * go through the engine and raise events, while SelectButton makes the same change silently.
 * Heights are read after a wait, which gives the tab time to grow from 126 to 144 or shrink back.
 */
#include <gmock/gmock.h>

#include "core/ui/color_state.h"
#include "core/ui/tab_button_manager.h"
#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::ColorState;
using core::TabButton;
using core::TabButtonManager;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr Color kOn = Color::Hex(0x35b8a6);
constexpr Color kOff = Color::Hex(0x43283c);

// A bar of three tabs side by side at the top of the screen, the last one with an icon.
class Tabs : public testing::Test {
 protected:
  Tabs() {
    std::vector<Ref<TabButton>> tabs;
    for (int i = 0; i < 3; ++i) tabs.emplace_back(AddTab(i, i == 2));
    manager = &canvas.Add<TabButtonManager>(std::move(tabs));
    manager->OnSelectedChange.Listen(
        *manager, [this](int index, bool isOn) { changes.emplace_back(index, isOn); });
    engine.Step();
  }

  TabButton& AddTab(int i, bool withIcon) {
    Node& node = canvas.AddChild(fmt::format("Tab{}", i));
    node.Rect().Place(anchor::kTopLeft, {i * 300.f, 0}, {300, 126});
    auto& toggle = node.Add<Toggle>();
    auto& label = node.AddChild("Label").Add<Label>("Tab", TextStyle{.size = 40});
    // Stays null for the first two tabs, which get no ColorState either.
    Image* icon = nullptr;
    if (withIcon) {
      icon = &node.AddChild("Icon").Add<Image>(kWhite);
      node.Add<ColorState>(icon, kOn, kOff);
    }
    return node.Add<TabButton>(TabButton::Parts{.toggle = toggle, .label = label, .icon = icon});
  }

  TabButton& Tab(int i) const { return *manager->listButtons[i]; }
  float Height(int i) const { return Tab(i).GetNode().Rect().Size().y; }
  // In screen pixels from the top left, on a screen half the design size.
  void TapTab(int i) { engine.Tap({i * 150.f + 75, 30}); }

  TestEngine engine;
  Node& canvas = AddCanvas(Scenes::Current(), "Canvas");
  TabButtonManager* manager = nullptr;
  std::vector<std::pair<int, bool>> changes;
};

TEST_F(Tabs, TappingATabSelectsItAloneAndRaisesItAboveTheOthers) {
  // Tab 1 spans 300 to 600 canvas units, or 150 to 300 pixels, and the tap lands in its middle at
  // 225.
  TapTab(1);
  EXPECT_THAT(changes, ElementsAre(Pair(1, true)));
  engine.Wait(0.1);
  EXPECT_EQ(Height(0), 126);
  EXPECT_EQ(Height(1), 144);

  // A selected tab cannot be tapped again.
  TapTab(1);
  EXPECT_THAT(changes, ElementsAre(Pair(1, true)));

  TapTab(0);
  // The tab that loses its place switches off without an event: no (1, false) is heard.
  EXPECT_THAT(changes, ElementsAre(Pair(1, true), Pair(0, true)));
  engine.Wait(0.1);
  EXPECT_EQ(Height(0), 144);
  EXPECT_EQ(Height(1), 126);
  EXPECT_TRUE(Tab(0).GetNode().Get<Toggle>()->IsOn());
  EXPECT_FALSE(Tab(1).GetNode().Get<Toggle>()->IsOn());
}

TEST_F(Tabs, TheScreenSelectsWithoutEventsAndOnlyWithinTheList) {
  // The valid indexes are 0 to 2, so -1 and 3 lie just outside and change nothing.
  manager->SelectButton(-1);
  manager->SelectButton(3);
  engine.Wait(0.2);
  EXPECT_EQ(Height(0), 126);

  manager->SelectButton(2);
  engine.Wait(0.2);
  EXPECT_THAT(changes, IsEmpty());
  EXPECT_EQ(Height(2), 144);
  EXPECT_TRUE(Tab(2).GetNode().Get<Toggle>()->IsOn());

  std::vector<int> selected;
  Tab(0).onSelected.Listen(Tab(0), [&](TabButton& tab) { selected.push_back(tab.index); });
  // Selecting through the tab itself does raise an event, the tab's own, which hands over the tab.
  Tab(0).Select(true);
  EXPECT_THAT(selected, ElementsAre(0));
}

TEST_F(Tabs, OnlyATabWithAnIconChangesItsIconAndLabelWhenSelected) {
  Image& icon = *Tab(2).GetNode().Find("Icon")->Get<Image>();
  EXPECT_EQ(icon.GetNode().Rect().Size(), Vec2(110));
  EXPECT_EQ(icon.color, kOff);

  TapTab(2);
  // Icon size, colour and type size are read right after the tap, with no wait like the one the
  // heights are given.
  EXPECT_EQ(icon.GetNode().Rect().Size(), Vec2(130));
  EXPECT_EQ(icon.color, kOn);
  EXPECT_EQ(Tab(2).GetLabel().Style().size, 50);

  TapTab(0);
  // Tab 0 has no icon, so its type stays at 40 although it is now selected, while tab 2 goes back
  // to its resting look.
  EXPECT_EQ(Tab(0).GetLabel().Style().size, 40);
  EXPECT_EQ(icon.GetNode().Rect().Size(), Vec2(110));
  EXPECT_EQ(Tab(2).GetLabel().Style().size, 40);
}

}  // namespace
}  // namespace purrlo::test
