/*
 * Builds the kit's three kinds of button from one ButtonLook. Each builder starts with the same
 * face, which sets name, size, stack size and colour, then adds its own icon and text, and ends
 * with the same click behaviour, whose component it returns. The tone decides the colour of the
 * face and, on buttons with an icon or text from the shared helpers, the colour of those too.
 */
#include "screens/kit/button.h"

#include "core/controls/screen_sounds.h"

#include "engine/base/enum_names.h"
#include "engine/ui/image.h"
#include "engine/ui/stack.h"
#include "screens/kit/shapes.h"
#include "screens/kit/text.h"

namespace purrlo::screens::kit {
namespace {

constexpr float kIconSize = 78;
constexpr float kMenuIconSize = 112;
constexpr float kMenuIconLift = 18;
constexpr float kCaptionText = 44;
constexpr float kCaptionHeight = 64;
constexpr float kCaptionDrop = 22;
// The face stands on its raised edge, which the shape draws below it.
constexpr Insets kTextMargins{.left = 28, .top = 10, .right = 28, .bottom = 22};

// The first of these that is set names the node: the id, the explicit name, the text key, the
// plain text. A button with an id therefore ignores `name`, and one with none of the four gets an
// empty name.
std::string NameFor(const ButtonLook& look) {
  if (look.id != core::ButtonID::None) return std::string(NameOf(look.id));
  if (!look.name.empty()) return look.name;
  return look.textKey.empty() ? look.text : look.textKey;
}

TextStyle TextFor(Tone tone) {
  // Ink on paper, white with an ink outline on every colour.
  return tone == Tone::Quiet ? OnPaper(kButtonText) : OverRoom(kButtonText);
}

// The glyphs are white, which would vanish on a paper face: there they take the ink of the text.
void AddIcon(Node& button, const std::string& sprite, bool hasText, Tone tone) {
  Node& icon = button.AddChild("Icon");
  // Beside a text the icon stands 30 from the left edge; alone it is centred. Both are lifted by
  // 6, as the raised edge takes up the foot of the shape.
  const Vec2 anchor = hasText ? anchor::kLeft : anchor::kCenter;
  icon.Rect().Place(anchor, {hasText ? 30.f : 0.f, 6}, Vec2(kIconSize));
  icon.Add<Image>(sprite, tone == Tone::Quiet ? kInk : kWhite).keepsAspect = true;
}

Node& AddFace(Node& parent, const ButtonLook& look) {
  Node& node = parent.AddChild(NameFor(look));
  node.Rect().Place(anchor::kCenter, {0, 0}, look.size);
  // The same size again for a parent that stacks its children; the rectangle above serves a parent
  // that doesn't.
  node.Add<StackItem>(StackItem::Options{.size = look.size});
  Outlined(node, "ui/button", ColorOf(look.tone));
  return node;
}

core::ButtonExtended& AddBehaviour(Node& node, const ButtonLook& look) {
  return node.Add<core::ButtonExtended>(core::ButtonBase::Options{
      .id = look.id,
      .soundFx = AudioClip::Packaged("audio/sfx/click.mp3"),
      .useNewSound = core::HasScreenSound(look.id),
  });
}

}  // namespace

Color ColorOf(Tone tone) {
  switch (tone) {
    case Tone::Go:
      return kTeal;
    case Tone::Quiet:
      return kPaper;
    case Tone::Navigation:
      return kLilac;
    case Tone::Coins:
      return kSun;
    case Tone::Warning:
      return kRed;
    case Tone::Shop:
      return kPink;
  }
  // Reached only by a value outside the enum, as every tone returns above. The switch has no
  // default, so a compiler can warn when a new tone is left out.
  return kTeal;
}

core::ButtonExtended& AddButton(Node& parent, const ButtonLook& look) {
  Node& node = AddFace(parent, look);

  const bool hasText = !look.textKey.empty() || !look.text.empty();
  if (!look.icon.empty()) AddIcon(node, look.icon, hasText, look.tone);
  if (hasText) {
    Insets margins = kTextMargins;
    // The text starts clear of the icon: 28 + 78 + 8 = 114 from the left, where the icon ends at
    // 30 + 78 = 108.
    if (!look.icon.empty()) margins.left += kIconSize + 8;
    services::LocalizedText& text = AddText(node, look.textKey, TextFor(look.tone), margins);
    // A key wins over a plain text; the plain one is set only when there is no key to look up.
    if (look.textKey.empty()) text.SetTextLocalized(look.text);
  }
  return AddBehaviour(node, look);
}

core::ButtonExtended& AddMenuButton(Node& parent, const ButtonLook& look) {
  Node& node = AddFace(parent, look);
  Node& icon = node.AddChild("Icon");
  icon.Rect().Place(anchor::kCenter, {0, kMenuIconLift}, Vec2(kMenuIconSize));
  // Drawn without a tint, unlike the icons of the other buttons, so the sprite keeps its own
  // colours on every tone.
  icon.Add<Image>(look.icon).keepsAspect = true;
  // The caption hangs over the foot of the face, where the style frames put it.
  Node& caption = node.AddChild("Caption");
  // With the menu size of 200 the caption is 260 wide, 30 past the face on each side, which gives
  // longer words room, and its foot hangs 22 below the face.
  caption.Rect().Place(anchor::kBottom, {0, -kCaptionDrop}, {look.size.x + 60, kCaptionHeight});
  AddText(caption, look.textKey, OverRoom(kCaptionText));
  return AddBehaviour(node, look);
}

core::ButtonExtended& AddIconButton(Node& parent, const ButtonLook& look) {
  Node& node = AddFace(parent, look);
  AddIcon(node, look.icon, false, look.tone);
  return AddBehaviour(node, look);
}

}  // namespace purrlo::screens::kit
