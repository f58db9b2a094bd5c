/*
 * Builds the node tree of the file browser and wires it to its component. The kit's menu frame
 * gives the back button, the corner and the animations; BuildCard fills the body with the folder's
 * name, the list and a hint. The browser is added last because its parts refer to the list, the
 * name and the button manager made before it. BuildRow is not called here but handed over as the
 * template for the list's cells.
 */
#include "screens/songs/file_browser_layout.h"

#include "core/controls/button_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/stack.h"
#include "screens/kit/button.h"
#include "screens/kit/look.h"
#include "screens/kit/menu_frame.h"
#include "screens/kit/menu_screen_canvas.h"
#include "screens/kit/placing.h"
#include "screens/kit/shapes.h"
#include "screens/kit/text.h"

namespace purrlo::screens {
namespace {

using core::ButtonID;
using kit::AddAt;

// Design pixels. The card, and what it holds from the top.
constexpr float kCardPadding = 32;
constexpr float kHeaderHeight = 112;
constexpr float kHeaderIcon = 72;
constexpr float kHeaderText = 56;
constexpr float kRuleHeight = 6;
constexpr Color kRuleColor = kit::kInk.WithAlpha(0.12f);
constexpr float kHintHeight = 120;
constexpr float kRowSpacing = 18;

// A row: a large icon, and the name beside it.
constexpr float kRowIcon = 88;
constexpr float kRowIconLeft = 40;
// The icon spans 40 to 128 from the left, and a gap of 32 puts the title at 160.
constexpr float kRowTitleLeft = kRowIconLeft + kRowIcon + 32;
// The face stands on its raised edge, which the shape draws below it.
constexpr Insets kRowTitleMargins{.left = kRowTitleLeft, .top = 10, .right = 40, .bottom = 22};

constexpr const char* kTitleKey = "file_browser_title";
constexpr const char* kRootsKey = "file_browser_roots";
constexpr const char* kHintKey = "file_browser_hint";

ItemFileView& BuildRow(Node& parent) {
  core::ButtonExtended& button =
      kit::AddButton(parent, {.name = "Row", .tone = kit::Tone::Quiet, .size = {0, 0}});
  Node& row = button.GetNode();
  // Replaces the colour that the quiet tone gave the button's face.
  row.Get<Image>()->color = kit::kCream;

  // Raised by 6 to share the title's middle line: the title's margins of 10 above and 22 below put
  // its centre (22 - 10) / 2 = 6 above the row's.
  Node& icon = AddAt(row, "Icon", anchor::kLeft, {kRowIconLeft, 6}, Vec2(kRowIcon));
  Image& iconImage = icon.Add<Image>(Sprite());
  iconImage.keepsAspect = true;
  Node& title = row.AddChild("Title");
  title.Rect().Fill(kRowTitleMargins);
  Label& titleLabel = title.Add<Label>("", kit::FromTheLeft(kit::OnPaper(kit::kBodyText)));

  auto& view = row.Add<ItemFileView>(ItemFileView::Look{
      .title = titleLabel,
      .icon = iconImage,
      .spriteFile = "ui/music",
      .spriteFolder = "ui/folder",
      .spriteUp = "ui/arrow_up",
      .colorFile = kit::kTeal,
      .colorFolder = kit::kLilac,
  });
  // The button only reports the tap; the view passes it on with the row's data through
  // onItemSelected, which the browser sets for each cell it builds.
  button.OnClick.Listen(view, [&view](ButtonID) { view.OnClick(); });
  row.SetActive(false);
  return view;
}

// Between the list and what names it or explains it.
void AddRule(Node& card) {
  kit::AddRow(card, "Rule", kRuleHeight).Add<Image>(kRuleColor);
}

// References into the node tree, which owns what they name; they hold only as long as those nodes
// do.
struct Card {
  Node& node;
  ScrollView& list;
  services::LocalizedText& folderName;
};

Card BuildCard(Node& body) {
  Node& card = kit::AddMenuColumn(body, "Card", kit::kMenuGap, kit::kMenuSide);
  kit::Outlined(card, "ui/panel", kit::kPaper);
  // The stack lays the children out in the order they are added, so the calls below are also the
  // card's order from top to bottom.
  card.Add<Stack>(Stack::Options{.padding = Insets::All(kCardPadding), .stretches = true});

  Node& header = kit::AddRow(card, "Folder", kHeaderHeight);
  Node& folderIcon = AddAt(header, "Icon", anchor::kLeft, {8, 0}, Vec2(kHeaderIcon));
  folderIcon.Add<Image>("ui/folder", kit::kLilac).keepsAspect = true;
  Node& folderText = header.AddChild("Name");
  // The icon ends at 8 + 72 = 80 and the name starts at 72 + 32 = 104, which leaves 24 between
  // them.
  folderText.Rect().Fill({.left = kHeaderIcon + 32, .right = 8});
  services::LocalizedText& folderName =
      kit::AddText(folderText, "", kit::FromTheLeft(kit::OnPaper(kHeaderText)));

  AddRule(card);

  Node& listArea = card.AddChild("Rows");
  // The list takes the height that is left over. The other rows are fixed at 112 + 6 + 6 + 120 =
  // 244, with 64 more for the padding, so a taller screen shows more files and not a larger
  // header.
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
  const kit::MenuFrameParts frame =
      kit::AddMenuFrame(canvas, "FileBrowser", {.titleKey = kTitleKey});
  // Back to the storage roots.
  core::ButtonExtended& home = kit::AddIconButton(frame.corner, {.id = ButtonID::Home,
                                                                 .icon = "ui/house",
                                                                 .tone = kit::Tone::Navigation,
                                                                 .size = kit::kIconButtonSize});
  // The button takes the whole of the frame's corner.
  home.GetNode().Rect().Fill();
  const Card card = BuildCard(frame.body);
  auto& buttons =
      frame.root.Add<core::ButtonManager>(std::vector<core::ButtonBase*>{&frame.back, &home});

  // The animations are copied into the parts, so the frame's own list can still be walked
  // afterwards.
  auto& browser = frame.root.Add<FileBrowser>(FileBrowser::Parts{
      .list = card.list,
      .itemTemplate = BuildRow,
      .buttons = buttons,
      .folderName = card.folderName,
      .rootsKey = kRootsKey,
      .rowSpacing = kRowSpacing,
      .animations = frame.animations,
  });
  // Hidden as they are after disappearing, so that the first showing comes in as every other.
  for (core::AnimatedUI* element : frame.animations) element->SetDisappear();
  return browser;
}

}  // namespace purrlo::screens
