// The pages of the interface toolkit: controls, text, images and lists.

#include <fmt/format.h>

#include "engine/draw/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/stack.h"
#include "engine/ui/window.h"
#include "gallery/pages.h"
#include "gallery/widgets.h"
#include "screens/kit/look.h"

namespace purrlo::gallery {
namespace {

namespace kit = screens::kit;

constexpr float kGap = 28;
constexpr Color kLavender = Color::Hex(0xe4dcff);

// Returns the column rather than the page, so whatever a caller adds next is stacked under the
// title.
Node& AddColumn(Node& page, const std::string& title) {
  Node& column = page.AddChild("Column");
  column.Add<Stack>(Stack::Options{
      .spacing = kGap, .padding = Insets::All(44), .align = anchor::kTop, .stretches = true});
  AddLabel(column, title, kit::OverRoom(84));
  return column;
}

// A row plays two parts: an item of fixed height in the column's stack, and a horizontal stack for
// its own children.
Node& AddRow(Node& column, float height) {
  Node& row = column.AddChild("Row");
  row.Add<StackItem>(StackItem::Options{.size = {0, height}});
  row.Add<Stack>(Stack::Options{.axis = kHorizontal, .spacing = kGap});
  return row;
}

// Takes its share of what a row or a column has left.
Node& Share(Node& node, Vec2 size = {0, 0}) {
  // Every sharer has weight 1, so siblings passed through here have equal claims on the space
  // left. The same node comes back, which lets calls be nested or chained.
  node.Add<StackItem>(StackItem::Options{.size = size, .weight = 1});
  return node;
}

// The window hangs from the page's parent, as a later sibling of the page, so the column's stack
// does not lay it out. The page must therefore already have a parent.
Window& AddWindow(Node& page) {
  Node& node = page.Parent()->AddChild("Window");
  Node& content = node.AddChild("Content");
  content.Add<Image>(kit::kInk.WithAlpha(0.6f));
  content.Add<TouchArea>();

  Node& panel = AddPanel(content, "Panel", kit::kPaper);
  // The height of 0 is only a start: FitToContent sets it from the stacked labels and button,
  // while the width stays 820.
  panel.Rect().Place(anchor::kCenter, {0, 0}, {820, 0});
  panel.Add<Stack>(Stack::Options{.spacing = 44, .padding = Insets::All(64)});
  panel.Add<FitToContent>(kVertical);
  AddLabel(panel, "Chúng mình đói rồi!", kit::OnPaper(68));
  AddLabel(panel, "この窓は、中身に合わせて高さが変わります。", kit::OnPaper(44));

  auto& window = node.Add<Window>(content, &panel);
  AddButton(panel, "Close", kit::kTeal).OnClick.Listen(window, [&window] { window.SetOn(false); });
  return window;
}

// Building and filling are kept apart: build makes a cell without knowing its row, and fill writes
// all that depends on the row. As a cell may be reused for another row, anything that differs
// between rows belongs in fill, or it would keep the look of the earlier row.
void AddSongList(Node& frame) {
  ScrollView& view = AddScrollView(frame, "List", kVertical);
  view.GetNode().Rect().Fill({20, 8, 20, 8});
  const RecyclingList::Source source{
      .count = [] { return 1000; },
      .length = [](int) { return 128.f; },
      .build = [](Node& parent, int) -> Node& {
        return AddButton(parent, "", kit::kPink).GetNode();
      },
      .fill =
          [](Node& cell, int row) {
            // Row 500, for example, is even, so it turns pink and reads "Recycled row 500".
            cell.SetName(fmt::format("Row{}", row));
            cell.Get<Image>()->color = row % 2 == 0 ? kit::kPink : kit::kSun;
            cell.GetAllBelow<Label>().front()->SetText(fmt::format("Recycled row {}", row));
          },
  };
  auto& list = view.GetNode().Add<RecyclingList>(view, source);
  list.padding = Insets::All(16);
  list.spacing = 16;
  // The padding and spacing are set before Reload so that the layout counts them, and the jump
  // comes last, when the rows are known. Row 500 lies well within the 1000 that count reports.
  list.Reload();
  list.JumpTo(500, -0.25f);
}

void BuildControls(Node& root) {
  Node& page = AddPage(root, kLavender);
  Node& column = AddColumn(page, "Controls");
  // Made ahead of the rows because the Open button's handler holds a reference to it.
  Window& window = AddWindow(page);

  Node& buttons = AddRow(column, 128);
  AddButton(buttons, "Open", kit::kTeal).OnClick.Listen(window, [&window] { window.SetOn(true); });
  AddButton(buttons, "Cửa hàng", kit::kLilac);
  AddToggle(buttons, true);
  AddToggle(buttons, false);

  Node& sliding = AddRow(column, 116);
  Slider& slider = AddSlider(sliding, {.max = 100, .isWhole = true});
  Share(slider.GetNode(), {0, 116});
  Label& value = AddLabel(sliding, "", kit::OnPaper(56));
  value.GetNode().Add<StackItem>(StackItem::Options{.size = {130, 0}});
  // Listening comes before SetValue on purpose: the label starts empty and only this handler
  // writes to it, so a value set earlier would not appear beside the slider.
  slider.OnChanged.Listen(value, [&value](float number) { value.SetText(fmt::to_string(number)); });
  slider.SetValue(60);

  Node& entries = AddRow(column, 116);
  const std::vector<Dropdown::Option> languages{{"Tiếng Việt"}, {"日本語"}, {"English"},
                                                {"Deutsch"},    {"한국어"}, {"简体中文"}};
  Share(AddDropdown(entries, languages).GetNode(), {0, 116});
  Share(AddTextField(entries, "Type here").GetNode(), {0, 116});

  // The rows above have fixed heights, so the list's frame takes what is left of the column.
  AddSongList(Share(AddPanel(column, "Frame", kit::kPaper)));
}

void BuildText(Node& root) {
  Node& column = AddColumn(AddPage(root, Color::Hex(0xb5e6da)), "Text");
  AddLabel(column, "Giữ cả hai bên để bắt đầu", kit::OverRoom(72));
  AddLabel(column, "両側を長押ししてスタート！", kit::OverRoom(72, kit::kSun));
  AddLabel(column, "AVATAR Toffee, Yummy! 12,480", kit::OverRoom(56));

  for (const char* text : {
           "Những chú mèo đói bụng đang chờ món ăn rơi xuống theo điệu nhạc. Đừng để lỡ nhé!",
           "おなかをすかせたネコたちが、リズムに合わせて落ちてくる「おやつ」を待っています。",
           "배고픈 고양이들이 간식을 기다려요. 两只小猫饿了。¡Ñam! Größe, coração.",
       }) {
    // No height is given here; each panel stacks its single label inside the padding, so texts of
    // different lengths can be compared.
    Node& panel = AddPanel(column, "Panel", kit::kPaper);
    panel.Add<Stack>(Stack::Options{.padding = {44, 28, 44, 28}, .stretches = true});
    TextStyle style = kit::OnPaper(42);
    style.align = anchor::kTopLeft;
    AddLabel(panel, text, style);
  }

  // Three equal shares hold texts of growing length at the same style size, which shows how a
  // label copes when its words do not fit.
  Node& shrinking = AddRow(column, 150);
  for (const char* text : {"Fits", "Einstellungen", "Shrinks, and then wraps"}) {
    Node& panel = Share(AddPanel(shrinking, "Panel", kit::kCream), {0, 150});
    AddLabel(panel, text, kit::OnPaper(72), {24, 16, 24, 16});
  }
}

void BuildImages(Node& root) {
  Node& column = AddColumn(AddPage(root, kit::kCream), "Images");
  Node& grid = column.AddChild("Grid");
  grid.Add<Grid>(Grid::Options{.columns = 5, .cellSize = Vec2(170), .spacing = Vec2(kGap)});
  // Two amounts times five directions give ten cells, and with five columns each amount gets a row
  // of its own. Five cells of 170 with four gaps of 28 are 962 wide.
  for (const float fill : {0.3f, 0.8f}) {
    for (const FillFrom from : {FillFrom::Left, FillFrom::Right, FillFrom::Bottom, FillFrom::Top,
                                FillFrom::ClockwiseFromTop}) {
      Node& cell = grid.AddChild("Cell");
      cell.Add<Image>("ui/disc", kLavender);
      // The partly filled disc is a child over a whole one, so the part left out shows as lavender
      // instead of a gap.
      auto& image = cell.AddChild("Filled").Add<Image>("ui/disc", kit::kPink);
      image.fill = fill;
      image.fillFrom = from;
    }
  }

  Node& slices = AddRow(column, 220);
  // The same panel from large to small, so that its edges and corners can be compared as the room
  // for them shrinks.
  for (const Vec2 size : {Vec2(420, 220), Vec2(220, 120), Vec2(200, 70), Vec2(60, 60)}) {
    AddPanel(slices, "Slices", kit::kTeal).Rect().Place(anchor::kCenter, {0, 0}, size);
  }

  Node& groups = AddRow(column, 128);
  for (const float alpha : {1.f, 0.6f, 0.25f}) {
    // The alpha goes on a Group at the button's node, so the button fades as one piece with its
    // label.
    Share(AddButton(groups, "Group", kit::kLilac).GetNode()).Add<Group>().SetAlpha(alpha);
  }

  ScrollView& paws = AddScrollView(column, "Paws", kHorizontal);
  paws.GetNode().Add<StackItem>(StackItem::Options{.size = {0, 180}});
  paws.Content().Add<Stack>(Stack::Options{.axis = kHorizontal, .spacing = kGap});
  // The content grows with its paws: twelve of 150 and eleven gaps of 28 make 2108, and that width
  // is what there is to scroll. The paws turn in steps of 25 degrees, from 0 up to 275.
  paws.Content().Add<FitToContent>(kHorizontal);
  for (int i = 0; i < 12; ++i) {
    Node& paw = paws.Content().AddChild("Paw");
    paw.Rect().Place(anchor::kCenter, {0, 0}, Vec2(150));
    paw.SetRotation(i * 25.f);
    paw.Add<Image>("ui/paw", kit::kCaramel);
  }

  Node& covered = Share(AddPanel(column, "Covered", kit::kSun));
  Node& hole = covered.AddChild("Hole");
  hole.Rect().Place(anchor::kCenter, {0, 0}, {420, 200});
  AddButton(covered, "Masked", kit::kPink);
  // The cover is added after the button and so lies over it, but it is drawn only outside the mask
  // on the hole. The 420 by 200 middle stays clear, and the button shows through there.
  AddPanel(covered, "Cover", kit::kInk.WithAlpha(0.7f))
      .Get<Image>()
      ->ShowOnly(MaskSide::Outside, hole.Add<SpriteMask>());
}

}  // namespace

void AddWidgetPages(Pages& pages) {
  pages.push_back({"ui-controls", BuildControls});
  pages.push_back({"ui-text", BuildText});
  pages.push_back({"ui-images", BuildImages});
}

}  // namespace purrlo::gallery
