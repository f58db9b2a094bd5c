/*
 * Builds the shop's node tree and hands its parts to one ShopScreen. The frame comes first, then
 * the sheet, then the three pages inside the sheet and the row of tabs on its top band; the small
 * structs only carry references from one building step to the next. Tabs and pages are matched by
 * position alone, so the order of kTabs in AddTabs must agree with the order of listPages in
 * BuildShopScreen.
 */
#include "screens/shop/shop_layout.h"

#include <cmath>

#include "core/controls/button_manager.h"
#include "core/ui/swipe_control.h"
#include "engine/draw/canvas.h"
#include "engine/system/time.h"
#include "engine/ui/image.h"
#include "engine/ui/stack.h"
#include "screens/kit/coin_counter.h"
#include "screens/kit/list_look.h"
#include "screens/kit/menu_frame.h"
#include "screens/kit/menu_screen_canvas.h"
#include "screens/kit/placing.h"
#include "screens/kit/shapes.h"
#include "screens/kit/tab.h"
#include "screens/shop/item_sheet.h"
#include "screens/shop/shop_item_layout.h"
#include "screens/shop/shop_item_page_character.h"

namespace purrlo::screens {
namespace {

using core::ListItemType;
using kit::AddAt;

// Design pixels.
constexpr float kTabsHeight = 150;
// Three tabs and the two gaps between them take 3 * 290 + 2 * 34 = 938 design pixels across.
constexpr float kTabWidth = 290;
// Room between the tabs for the badge on a tab's corner.
constexpr float kTabSpacing = 34;
constexpr float kListInset = 12;
// Above the sheet: where the cats stand, which a drag slides and a tap on either side chooses.
constexpr float kStageHeight = 460;
constexpr Vec2 kArrowSize{96, 96};
// Measured to either side of the stage's middle line, so the arrows are placed at x -250 and 250.
constexpr float kArrowFromMiddle = 250;
constexpr float kArrowDrop = 170;
// The arrows nudge towards the other cat: design pixels and turns a second.
constexpr float kArrowNudge = 14;
// At 1.4 turns a second, one nudge out and back takes about 0.71 seconds.
constexpr float kArrowNudgeSpeed = 1.4f;
constexpr Vec2 kFoodPreviewSize{360, 360};
constexpr float kFoodPreviewDrop = 40;

// Points at the cat that is not in the middle, with a small nudge towards it, in real time.
class ArrowHint : public Component {
 public:
  explicit ArrowHint(float direction) : direction_(direction) {}

 private:
  // The resting place is read once per activation, so that each frame adds its nudge to a fixed
  // point and not to the previous frame's offset.
  void OnActivate() override { home_ = GetNode().Rect().Offset(); }
  // Put back at rest, for otherwise the next activation would take a nudged offset as home and the
  // arrow would creep sideways.
  void OnDeactivate() override { GetNode().Rect().SetOffset(home_); }
  void OnFrame() override {
    const auto turn = static_cast<float>(Time::Now(Clock::Real) * kArrowNudgeSpeed);
    // The bracket runs from 0 to 1 and back, so the arrow moves only outwards from home: 0 at the
    // start of a turn, 7 at a quarter, 14 at half.
    const float nudge = (0.5f - 0.5f * std::cos(turn * 2 * 3.14159265f)) * kArrowNudge;
    GetNode().Rect().SetOffset(home_ + Vec2(direction_ * nudge, 0));
  }

  float direction_;
  Vec2 home_{0};
};

struct Sheet {
  Node& node;
  Node& tabs;
  // Where each page's list goes.
  Node& paper;
  core::AnimatedUI& element;
};

// The tabs and the paper below them, on the sheet below the cats.
Sheet AddSheet(Node& root) {
  const ItemSheet sheet = AddItemSheet(root, core::GameState::Shop);
  Node& paper = AddItemPaper(sheet.node, kTabsHeight);
  // The band is taller than kTabsHeight by kTabOverlap, so it reaches down past the height given
  // to the paper.
  Node& tabs = kit::AddBand(kit::AddMenuColumn(sheet.node, "TabsColumn"), "Tabs", anchor::kTop, 0,
                            kTabsHeight + kit::kTabOverlap);
  return {sheet.node, tabs, paper, sheet.element};
}

core::TabButtonManager& AddTabs(Node& area) {
  Node& row = AddAt(area, "ShopTabs", anchor::kBottom, {0, 0}, {0, 0});
  row.Rect().SetAnchors({anchor::kBottomLeft, anchor::kTopRight});
  row.Add<Stack>(
      Stack::Options{.axis = kHorizontal, .spacing = kTabSpacing, .align = anchor::kBottom});
  std::vector<Ref<core::TabButton>> tabs;
  const struct {
    const char* name;
    const char* key;
    core::NotificationType badge;
  } kTabs[] = {{"Tab:Cats", "shop_tab_cats", core::NotificationType::Character},
               {"Tab:Food", "shop_tab_food", core::NotificationType::Food},
               {"Tab:Rooms", "shop_tab_rooms", core::NotificationType::Theme}};
  for (const auto& look : kTabs) {
    core::TabButton& tab =
        kit::AddTab(row, {.width = kTabWidth, .textKey = look.key, .badge = look.badge});
    tab.GetNode().SetName(look.name);
    // Taken before the tab joins the list, so the indices run 0, 1, 2 and equal the places of the
    // matching pages in listPages.
    tab.index = static_cast<int>(tabs.size());
    tabs.emplace_back(tab);
  }
  return row.Add<core::TabButtonManager>(std::move(tabs));
}

struct PageArea {
  // Holds the page, which keeps listening while its content is hidden.
  Node& page;
  Node& content;
  ScrollView& scroll;
  Node& list;
};

// A page fills the sheet; its rows scroll on the paper.
PageArea AddPageArea(const Sheet& sheet, std::string name) {
  // The page component goes on this outer node, while the list and the stage go under Content, so
  // hiding Content takes both away without switching the component off.
  Node& page = sheet.node.AddChild(std::move(name));
  page.Rect().Fill();
  Node& content = page.AddChild("Content");
  content.Rect().Fill();
  Node& holder = content.AddChild("ListArea");
  // The list starts 150 + 12 = 162 design pixels below the sheet's top, clear of the tabs' height
  // and with a little room under it.
  holder.Rect().Fill({.top = kTabsHeight + kListInset});
  const ItemList list = AddItemList(holder);
  return {page, content, list.scroll, list.list};
}

// Above the sheet, at its top edge.
Node& AddStage(Node& page) {
  Node& stage = page.AddChild("Stage");
  stage.Rect().SetAnchors({anchor::kTopLeft, anchor::kTopRight});
  // With the anchors on the top edge and the pivot at the bottom, the stage stands on the sheet
  // and its 460 pixels rise above it instead of covering the list.
  stage.Rect().SetPivot(anchor::kBottom);
  stage.Rect().SetHeight(kStageHeight);
  return stage;
}

ShopItemPage::Parts PageParts(const PageArea& area, ListItemType type,
                              ShopItemPage::CellTemplate cell) {
  return {.itemType = type,
          .content = area.content,
          .scrollRect = area.scroll,
          .listShelf = area.list,
          .cellTemplate = std::move(cell),
          .rowTemplate = BuildShopRow};
}

Node& AddArrow(Node& stage, const char* name, float side) {
  Node& arrow =
      AddAt(stage, name, anchor::kTop, {side * kArrowFromMiddle, -kArrowDrop}, kArrowSize);
  kit::Outlined(arrow, "ui/disc", kit::kLilac);
  Node& glyph = AddAt(arrow, "Glyph", anchor::kCenter, {0, 0}, kArrowSize * 0.6f);
  glyph.Add<Image>("ui/back").keepsAspect = true;
  // One picture serves both arrows, mirrored for the right side.
  if (side > 0) glyph.SetScale(Vec2(-1, 1));
  arrow.Add<ArrowHint>(side);
  arrow.SetActive(false);
  return arrow;
}

ShopItemPageCharacter& AddCatsPage(const Sheet& sheet, const ShopCats& cats) {
  const PageArea area = AddPageArea(sheet, "Page:Cats");
  Node& stage = AddStage(area.content);
  auto& swipe = stage.Add<core::SwipeControl>(AudioClip::Packaged("audio/sfx/click.mp3"),
                                              AudioClip::Packaged("audio/sfx/swipe.mp3"));
  // The two touch sides split the stage at its middle, 0 to 0.5 and 0.5 to 1 of its width, with no
  // gap between them.
  Node& leftSide = stage.AddChild("LeftSide");
  leftSide.Rect().SetAnchors({{0, 0}, {0.5f, 1}});
  Node& rightSide = stage.AddChild("RightSide");
  rightSide.Rect().SetAnchors({{0.5f, 0}, {1, 1}});
  Node& leftArrow = AddArrow(stage, "LeftArrow", -1);
  Node& rightArrow = AddArrow(stage, "RightArrow", 1);
  return area.page.Add<ShopItemPageCharacter>(
      PageParts(area, ListItemType::Character,
                [](Node& row) -> ShopItemView& { return BuildCharacterCell(row); }),
      ShopItemPageCharacter::CatParts{.swipeControl = swipe,
                                      .leftTouchSide = leftSide,
                                      .rightTouchSide = rightSide,
                                      .leftArrowAnimator = leftArrow,
                                      .rightArrowAnimator = rightArrow,
                                      .leftCatSkin = cats.left,
                                      .rightCatSkin = cats.right});
}

// The food page shows the food in use, large, where the cats stand on the cats' page.
ShopItemPage& AddFoodPage(const Sheet& sheet) {
  const PageArea area = AddPageArea(sheet, "Page:Food");
  Node& stage = AddStage(area.content);
  Node& preview =
      AddAt(stage, "FoodPreview", anchor::kCenter, {0, -kFoodPreviewDrop}, kFoodPreviewSize);
  // Starts with an empty sprite; the page receives this image as its preview.
  Image& image = preview.Add<Image>(Sprite());
  image.keepsAspect = true;
  ShopItemPage::Parts parts = PageParts(area, ListItemType::Food, BuildFoodCell);
  parts.preview = &image;
  return area.page.Add<ShopItemPage>(std::move(parts));
}

ShopItemPage& AddRoomsPage(const Sheet& sheet) {
  const PageArea area = AddPageArea(sheet, "Page:Rooms");
  return area.page.Add<ShopItemPage>(PageParts(area, ListItemType::Theme, BuildThemeCell));
}

}  // namespace

ShopScreen& BuildShopScreen(Node& root, const ShopCats& cats) {
  Node& canvas = kit::AddMenuScreenCanvas(root, "ShopScreenCanvas");
  const kit::MenuFrameParts frame = kit::AddMenuFrame(
      canvas, "ShopScreen",
      {.bannerStates = {core::GameState::Shop}, .wall = false, .backId = core::ButtonID::ShopBack});
  kit::AddCoinCounter(frame.corner, anchor::kRight, {0, 0});

  const Sheet sheet = AddSheet(frame.root);
  ShopItemPageCharacter& catsPage = AddCatsPage(sheet, cats);
  ShopItemPage& foodPage = AddFoodPage(sheet);
  ShopItemPage& roomsPage = AddRoomsPage(sheet);
  core::TabButtonManager& tabs = AddTabs(sheet.tabs);

  std::vector<core::AnimatedUI*> animations{&sheet.element};
  animations.insert(animations.end(), frame.animations.begin(), frame.animations.end());
  auto& screen = frame.root.Add<ShopScreen>(ShopScreen::Parts{
      .content = sheet.node,
      .animations = animations,
      .listPages = {catsPage, foodPage, roomsPage},
      .tabButtonManager = tabs,
  });
  // The back button goes through GoBack to Hide, so it closes by way of an interstitial just as
  // the back key does.
  frame.back.OnClick.Listen(screen, [&screen](core::ButtonID) { screen.GoBack(); });
  return screen;
}

}  // namespace purrlo::screens
