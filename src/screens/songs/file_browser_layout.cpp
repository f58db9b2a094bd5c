#include "screens/songs/file_browser_layout.h"

#include "core/controls/button_manager.h"
#include "core/ui/animated_anchor_position.h"
#include "core/ui/animated_ui_fade.h"
#include "core/ui/canvas_util.h"
#include "core/ui/rect_transform_with_banner.h"
#include "engine/draw/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/stack.h"
#include "screens/kit/button.h"
#include "screens/kit/look.h"
#include "screens/kit/menu_screen_canvas.h"
#include "screens/kit/placing.h"
#include "screens/kit/shapes.h"
#include "screens/kit/text.h"
#include "screens/promotions/promotion_layout.h"

namespace purrlo::screens {
namespace {

using core::ButtonID;
using kit::AddAt;

// Design pixels. The canvas is at least 1080 wide; on a wider screen the page keeps this width.
constexpr float kPageWidth = 1008;
constexpr float kTopBarHeight = 170;
constexpr float kEdge = 36;
constexpr float kTitleSide = kit::kIconButtonSize.x + 2 * kit::kGap;

// The card, and what it holds from the top.
constexpr float kCardPadding = 32;
constexpr float kHeaderHeight = 112;
constexpr float kHeaderIcon = 72;
constexpr float kHeaderText = 56;
constexpr float kRuleHeight = 6;
constexpr Color kRuleColor = kit::kInk.WithAlpha(0.12f);
constexpr float kHintHeight = 120;
constexpr float kRowSpacing = 18;
// How far below its place the card waits, hidden.
constexpr float kCardDrop = 320;

// A row: a large icon, and the name beside it.
constexpr float kRowIcon = 88;
constexpr float kRowIconLeft = 40;
constexpr float kRowTitleLeft = kRowIconLeft + kRowIcon + 32;
// The face stands on its raised edge, which the shape draws below it.
constexpr Insets kRowTitleMargins{.left = kRowTitleLeft, .top = 10, .right = 40, .bottom = 22};

constexpr const char* kTitleKey = "file_browser_title";
constexpr const char* kRootsKey = "file_browser_roots";
constexpr const char* kHintKey = "file_browser_hint";

TextStyle LeftOnPaper(float size) {
  TextStyle style = kit::OnPaper(size);
  style.align = anchor::kLeft;
  return style;
}

// Centred, at the page's width, between the anchors' heights.
Node& AddPageColumn(Node& parent, std::string name) {
  Node& node = parent.AddChild(std::move(name));
  node.Rect().SetAnchors({{0.5f, 0}, {0.5f, 1}});
  node.Rect().SetMargins({.left = -kPageWidth / 2, .right = -kPageWidth / 2});
  return node;
}

ItemFileView& BuildRow(Node& parent) {
  core::ButtonExtended& button =
      kit::AddButton(parent, {.name = "Row", .tone = kit::Tone::Quiet, .size = {0, 0}});
  Node& row = button.GetNode();
  row.Get<Image>()->color = kit::kCream;

  Node& icon = AddAt(row, "Icon", anchor::kLeft, {kRowIconLeft, 6}, Vec2(kRowIcon));
  Image& iconImage = icon.Add<Image>(Sprite());
  iconImage.keepsAspect = true;
  Node& title = row.AddChild("Title");
  title.Rect().Fill(kRowTitleMargins);
  Label& titleLabel = title.Add<Label>("", LeftOnPaper(kit::kBodyText));

  auto& view = row.Add<ItemFileView>(ItemFileView::Look{
      .title = titleLabel,
      .icon = iconImage,
      .spriteFile = "ui/music",
      .spriteFolder = "ui/folder",
      .spriteUp = "ui/arrow_up",
      .colorFile = kit::kTeal,
      .colorFolder = kit::kLilac,
  });
  button.OnClick.Listen(view, [&view](ButtonID) { view.OnClick(); });
  row.SetActive(false);
  return view;
}

struct TopBar {
  Node& node;
  std::vector<core::ButtonBase*> buttons;
};

TopBar BuildTopBar(Node& canvas) {
  Node& topArea = AddAt(AddSafeArea(canvas), "TopArea", anchor::kTop, {0, 0}, {0, kTopBarHeight});
  topArea.Rect().SetAnchors({anchor::kTopLeft, anchor::kTopRight});
  Node& bar = AddPageColumn(topArea, "TitleBar");

  core::ButtonExtended& back = kit::AddIconButton(bar, {.id = ButtonID::Back,
                                                        .icon = "ui/back",
                                                        .tone = kit::Tone::Navigation,
                                                        .size = kit::kIconButtonSize});
  back.GetNode().Rect().Place(anchor::kTopLeft, {0, -kEdge}, kit::kIconButtonSize);
  core::ButtonExtended& home = kit::AddIconButton(bar, {.id = ButtonID::Home,
                                                        .icon = "ui/house",
                                                        .tone = kit::Tone::Navigation,
                                                        .size = kit::kIconButtonSize});
  home.GetNode().Rect().Place(anchor::kTopRight, {0, -kEdge}, kit::kIconButtonSize);

  Node& title = bar.AddChild("Title");
  title.Rect().SetAnchors({anchor::kTopLeft, anchor::kTopRight});
  title.Rect().SetMargins({.left = kTitleSide,
                           .top = kEdge,
                           .right = kTitleSide,
                           .bottom = -(kEdge + kit::kIconButtonSize.y)});
  kit::AddText(title, kTitleKey, kit::OverRoom(kit::kTitleText));
  return {topArea, {&back, &home}};
}

// Between the list and what names it or explains it.
void AddRule(Node& card) {
  kit::AddRow(card, "Rule", kRuleHeight).Add<Image>(kRuleColor);
}

struct Card {
  Node& node;
  ScrollView& list;
  services::LocalizedText& folderName;
};

Card BuildCard(Node& canvas) {
  Node& below = AddSafeArea(canvas).AddChild("BelowTitleBar");
  below.Rect().Fill({.top = kTopBarHeight});
  below.Add<core::RectTransformWithBanner>(
      core::RectTransformWithBanner::Options{.property = core::RectTransformProperty::Offset});
  Node& card = AddPageColumn(below, "Card");
  card.Rect().SetMargins(
      {.left = -kPageWidth / 2, .top = 0, .right = -kPageWidth / 2, .bottom = kEdge});
  kit::Outlined(card, "ui/panel", kit::kPaper);
  card.Add<Stack>(Stack::Options{.padding = Insets::All(kCardPadding), .stretches = true});

  Node& header = kit::AddRow(card, "Folder", kHeaderHeight);
  Node& folderIcon = AddAt(header, "Icon", anchor::kLeft, {8, 0}, Vec2(kHeaderIcon));
  folderIcon.Add<Image>("ui/folder", kit::kLilac).keepsAspect = true;
  Node& folderText = header.AddChild("Name");
  folderText.Rect().Fill({.left = kHeaderIcon + 32, .right = 8});
  services::LocalizedText& folderName = kit::AddText(folderText, "", LeftOnPaper(kHeaderText));

  AddRule(card);

  Node& listArea = card.AddChild("Rows");
  listArea.Add<StackItem>(StackItem::Options{.weight = 1});
  ScrollView& list = AddScrollView(listArea, "List", kVertical);
  list.ends = ScrollView::Ends::Clamped;

  AddRule(card);
  Node& hint = kit::AddRow(card, "Hint", kHintHeight);
  kit::AddText(hint, kHintKey, kit::SoftOnPaper(kit::kSmallestText), {.left = 16, .right = 16});
  return {card, list, folderName};
}

}  // namespace

FileBrowser& BuildFileBrowser(Node& root) {
  Node& canvas = kit::AddMenuScreenCanvas(root, "FileBrowserCanvas");
  canvas.Add<core::CanvasUtil>();
  Node& screen = canvas.AddChild("FileBrowser");
  screen.Add<Group>();
  auto& fade = screen.Add<core::AnimatedUIFade>();
  fade.appearDelay = 0;

  // The room stays in sight behind, dimmed, and takes no touches meanwhile.
  Node& backdrop = screen.AddChild("Backdrop");
  backdrop.Add<Image>(kit::kDim);
  backdrop.Add<TouchArea>();

  const Card card = BuildCard(screen);
  card.node.Add<Group>();
  const Vec2 shown = card.node.Rect().Offset();
  auto& slide = card.node.Add<core::AnimatedAnchorPosition>(shown, shown - Vec2(0, kCardDrop));
  slide.fadingEffect = false;
  slide.deactivateOnDisappear = false;
  slide.appearDelay = 0;

  TopBar bar = BuildTopBar(screen);
  BuildBannerOverlay(screen, bar.node);
  auto& buttons = screen.Add<core::ButtonManager>(bar.buttons);

  auto& browser = screen.Add<FileBrowser>(FileBrowser::Parts{
      .list = card.list,
      .itemTemplate = BuildRow,
      .buttons = buttons,
      .folderName = card.folderName,
      .rootsKey = kRootsKey,
      .rowSpacing = kRowSpacing,
      .animations = {&fade, &slide},
  });
  // Hidden as they are after disappearing, so that the first showing comes in as every other.
  fade.SetDisappear();
  slide.SetDisappear();
  return browser;
}

}  // namespace purrlo::screens
