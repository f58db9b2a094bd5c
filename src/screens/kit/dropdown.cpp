/*
 * Gives the generic Dropdown its look. The builder makes the closed field, with picture, caption
 * and arrow, and hands Dropdown three callbacks: one shows the chosen option in the field, one
 * dresses the list's panel and returns the node for the rows, and one builds a row and returns its
 * button. Field and rows share the helpers for name and picture, so that an option looks alike in
 * both.
 */
#include "screens/kit/dropdown.h"

#include "core/sound/sound_manager.h"
#include "engine/draw/canvas.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stack.h"
#include "screens/kit/shapes.h"

namespace purrlo::screens::kit {
namespace {

constexpr float kTextSize = 44;
constexpr float kSidePadding = 28;
constexpr float kArrowSize = 64;
constexpr float kPictureWidth = 96;
constexpr float kPictureGap = 20;
// The chosen row stands on a tint of the colour that means "owned".
constexpr Color kChosenTint = kTeal.WithAlpha(0.18f);

// A long name takes a second line before it is cut.
TextStyle NameStyle() {
  TextStyle style = OnPaper(kTextSize);
  style.align = anchor::kLeft;
  return style;
}

std::string NameOf(const DropdownLook& look, const Dropdown::Option& option) {
  // Without a naming function the option's own text is shown.
  return look.nameOf ? look.nameOf(option) : option.text;
}

void Dress(Label& label, const DropdownLook& look, const Dropdown::Option& option) {
  label.SetText(NameOf(look, option));
  // The font is set on every call, even to the default one, because the field's caption is dressed
  // again for each choice and would otherwise keep the font of the option before.
  label.SetFont(look.fontOf ? look.fontOf(option) : Font());
}

// The name, after the picture where there is one.
Label& AddName(Node& parent, bool hasPicture, float rightMargin) {
  Node& node = parent.AddChild("Name");
  // The name starts at 28, or at 28 + 96 + 20 = 144 after a picture.
  const float left = kSidePadding + (hasPicture ? kPictureWidth + kPictureGap : 0);
  node.Rect().Fill({.left = left, .right = rightMargin});
  return node.Add<Label>("", NameStyle());
}

Image& AddPicture(Node& parent, const Sprite& sprite) {
  Node& node = parent.AddChild("Picture");
  node.Rect().Place(anchor::kLeft, {kSidePadding, 0}, {kPictureWidth, kPictureWidth});
  Image& image = node.Add<Image>(sprite);
  image.keepsAspect = true;
  return image;
}

Node& AddList(Node& list) {
  Outlined(list, "ui/panel", kPaper);
  ScrollView& view = AddScrollView(list, "Options", kVertical);
  view.GetNode().Rect().Fill(Insets::All(kDropdownListPadding));
  view.ends = ScrollView::Ends::Clamped;
  view.Content().Add<Stack>(Stack::Options{.stretches = true});
  // The content grows with its rows while the view keeps the size of the panel, which is what
  // leaves something to scroll.
  view.Content().Add<FitToContent>(kVertical);
  return view.Content();
}

Button& AddOptionRow(Node& rows, const Dropdown::Option& option, bool isChosen,
                     const DropdownLook& look) {
  // The node is named by the option's own text, not by the name that `nameOf` may show instead.
  Node& row = rows.AddChild(option.text);
  row.Add<StackItem>(StackItem::Options{.size = {0, look.rowHeight}});
  // Added before the picture and the name, so that it lies behind them.
  if (isChosen) row.AddChild("Tint").Add<Image>(kChosenTint);
  if (option.picture) AddPicture(row, option.picture);
  // The right margin of 64 + 28 = 92 is kept on every row, chosen or not, so names are cut at the
  // same place and never run under the check.
  Dress(AddName(row, bool(option.picture), kArrowSize + kSidePadding), look, option);
  if (isChosen) {
    Node& check = row.AddChild("Check");
    check.Rect().Place(anchor::kRight, {-kSidePadding, 0}, Vec2(kArrowSize));
    check.Add<Image>("ui/check", kTeal).keepsAspect = true;
  }
  auto& button = row.Add<Button>();
  // Only the sound is bound here; the button is returned so that the caller can bind the choice
  // itself.
  button.OnClick.Listen(button, [] { core::SoundManager::PlayClickSfx(); });
  return button;
}

}  // namespace

DropdownParts AddDropdown(Node& parent, std::string name, const DropdownLook& look) {
  Node& node = parent.AddChild(std::move(name));
  Outlined(node, "ui/panel", kPaper);
  // Made even for a look without pictures, since `showChoice` writes to it for every option; an
  // option with no picture then leaves it an empty sprite.
  Image& picture = AddPicture(node, {});
  // The field goes by `hasPictures`, as it has no option yet, while each row goes by its own
  // option's picture.
  Label& caption = AddName(node, look.hasPictures, kArrowSize + kSidePadding);
  Node& arrow = node.AddChild("Arrow");
  arrow.Rect().Place(anchor::kRight, {-kSidePadding, 0}, Vec2(kArrowSize));
  arrow.Add<Image>("ui/arrow_down", kLilac).keepsAspect = true;

  // The callbacks outlive this call, so they hold `look` by copy. The caption and the picture can
  // be held by reference because they are children of the node that carries the Dropdown.
  const Dropdown::Look behaviour{
      .showChoice =
          [&caption, &picture, look](const Dropdown::Option& option) {
            Dress(caption, look, option);
            picture.sprite = option.picture;
          },
      .buildList = AddList,
      .buildRow = [look](Node& rows, const Dropdown::Option& option, bool isChosen) -> Button& {
        return AddOptionRow(rows, option, isChosen, look);
      },
  };
  // Room for four rows and the list's padding above and below; longer lists scroll.
  auto& dropdown = node.Add<Dropdown>(behaviour, look.rowHeight * 4 + 2 * kDropdownListPadding);
  return {dropdown, caption, picture};
}

}  // namespace purrlo::screens::kit
