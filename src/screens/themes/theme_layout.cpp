/*
 * Builds the theme screen's node tree and wires its parts together. Inside a menu frame goes a
 * sheet with paper and a scrolling list; three covers lie over the paper's top edge at the same
 * spot, and one title lies over them. A ShopItemPage fills the list with theme cells, and
 * ThemeScreen gets the references it needs to show, hide and switch covers. The order of the calls
 * matters, since later parts take references to earlier ones and the covers are added after the
 * paper they overlap.
 */
#include "screens/themes/theme_layout.h"

#include <string>

#include "engine/base/enum_names.h"
#include "engine/base/json.h"
#include "engine/system/resources.h"
#include "engine/ui/image.h"
#include "meta/themes/background_theme.h"
#include "screens/kit/coin_counter.h"
#include "screens/kit/look.h"
#include "screens/kit/menu_frame.h"
#include "screens/kit/menu_screen_canvas.h"
#include "screens/kit/placing.h"
#include "screens/kit/shapes.h"
#include "screens/kit/text.h"
#include "screens/shop/item_sheet.h"
#include "screens/shop/shop_item_layout.h"

namespace purrlo::screens {
namespace {

using kit::AddAt;
using meta::BackgroundTheme;

constexpr const char* kRoomsFile = "Json/Rooms.json";

// Design pixels. A cover is as wide as the widest screen, and its trim stands above its band.
constexpr Vec2 kCoverSize{1440, 200};
// The trim and the band add up to the cover's height: 50 + 150 = 200.
constexpr float kCoverTrim = 50;
constexpr float kCoverBand = 150;
constexpr float kCoverTitleText = 68;
// The paper's round corners tuck under the cover's band.
constexpr float kPaperUnderCover = 40;

// Each cover's art, by the room it stands for.
Json ReadCovers() {
  Json covers;
  Resources::ReadJson(kRoomsFile, [&](const Json& json) { covers = json.at("covers"); });
  return covers;
}

// The theme's enum name is the key into the covers, so the file needs an entry under each name
// asked for here. Raised by the trim, a cover 200 high reaches 150 down into the sheet, which is
// just the band.
Node& AddCover(Node& sheet, const Json& covers, BackgroundTheme theme, std::string name) {
  const std::string art = covers.at(std::string(NameOf(theme))).get<std::string>();
  Node& cover = AddAt(sheet, std::move(name), anchor::kTop, {0, kCoverTrim}, kCoverSize);
  cover.Add<Image>(art);
  return cover;
}

// References to parts that AddSheet has put into the scene, handed on together for the wiring.
struct Sheet {
  Node& node;
  core::AnimatedUI& element;
  Node& list;
  ScrollView& scroll;
};

// On the sheet below the cats: the cover and its title, and the paper with the list on it.
Sheet AddSheet(Node& root) {
  const ItemSheet sheet = AddItemSheet(root, core::GameState::Theme);
  // The paper starts 150 - 40 = 110 below the sheet's top, while the list starts at 150, clear of
  // the cover.
  AddItemPaper(sheet.node, kCoverBand - kPaperUnderCover);
  Node& holder = sheet.node.AddChild("ListArea");
  holder.Rect().Fill({.top = kCoverBand});
  const ItemList list = AddItemList(holder);
  return {sheet.node, sheet.element, list.list, list.scroll};
}

}  // namespace

ThemeScreen& BuildThemeScreen(Node& root) {
  Node& canvas = kit::AddMenuScreenCanvas(root, "ThemeScreenCanvas");
  const kit::MenuFrameParts frame = kit::AddMenuFrame(canvas, "ThemeScreen",
                                                      {.bannerStates = {core::GameState::Theme},
                                                       .wall = false,
                                                       .backId = core::ButtonID::ThemeBack});
  kit::AddCoinCounter(frame.corner, anchor::kRight, {0, 0});

  const Sheet sheet = AddSheet(frame.root);
  const Json covers = ReadCovers();
  // The covers share one place, and ThemeScreen::SetCoverBackGround leaves one of them active. As
  // children of the sheet they move with it and need no animation of their own.
  Node& defaultCover = AddCover(sheet.node, covers, BackgroundTheme::Default, "DefaultCover");
  Node& springCover = AddCover(sheet.node, covers, BackgroundTheme::Spring, "SpringCover");
  Node& winterCover = AddCover(sheet.node, covers, BackgroundTheme::Winter, "WinterCover");
  Node& title = kit::AddBand(sheet.node, "Title", anchor::kTop, 0, kCoverBand, kit::kMenuSide,
                             kit::kMenuSide);
  kit::AddText(title, "theme_title", kit::OverRoom(kCoverTitleText));

  // This node holds the page component; the list and the scroll view it works on belong to the
  // sheet.
  Node& page = sheet.node.AddChild("ThemePage");
  page.Rect().Fill();
  auto& rooms = page.Add<ShopItemPage>(ShopItemPage::Parts{.itemType = core::ListItemType::Theme,
                                                           .content = sheet.node,
                                                           .scrollRect = sheet.scroll,
                                                           .listShelf = sheet.list,
                                                           .cellTemplate = BuildThemeCell,
                                                           .rowTemplate = BuildShopRow});

  // The sheet comes first, then the frame's own parts; ThemeScreen starts them in this order.
  std::vector<core::AnimatedUI*> animations{&sheet.element};
  animations.insert(animations.end(), frame.animations.begin(), frame.animations.end());
  auto& screen = frame.root.Add<ThemeScreen>(ThemeScreen::Parts{
      .content = sheet.node,
      .animations = std::move(animations),
      .pagesTheme = rooms,
      .springCover = springCover,
      .winterCover = winterCover,
      .defaultCover = defaultCover,
  });
  // The button ends in the same Hide as the back key, so both ways out pass the interstitial.
  frame.back.OnClick.Listen(screen, [&screen](core::ButtonID) { screen.Hide(); });
  return screen;
}

}  // namespace purrlo::screens
