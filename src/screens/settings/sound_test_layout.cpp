/*
 * Builds a scrolling page of cards: an introduction, then a row for each slot of kSlots in that
 * order. AddSlot lays texts, a tint and three buttons on a row, hands the texts and the tint to a
 * LoadSFXItemView on the same row, and sends the buttons' taps to that view. BuildSoundTestView
 * collects the views and gives them to SFXAudioSettings, which is why the rows are built before
 * it.
 */
#include "screens/settings/sound_test_layout.h"

#include <string>

#include "engine/base/enum_names.h"
#include "engine/ui/image.h"
#include "engine/ui/stack.h"
#include "screens/kit/button.h"
#include "screens/kit/look.h"
#include "screens/kit/menu_frame.h"
#include "screens/kit/placing.h"
#include "screens/kit/shapes.h"
#include "screens/settings/settings_view_layout.h"

namespace purrlo::screens {
namespace {

using core::SFX;

// The rows follow this order. The name of a value becomes the row's name and the end of its
// buttons' names, so a slot listed twice would give two sets of buttons with the same names.
constexpr SFX kSlots[] = {
    SFX::HomeBG1,   SFX::HomeBG2,    SFX::ShopOpen,     SFX::ShopClose,     SFX::ShopAmbient,
    SFX::ThemeOpen, SFX::ThemeClose, SFX::BuildingOpen, SFX::BuildingClose, SFX::BuildingAmbient};

// The developers read it, and it keeps their words.
constexpr const char* kIntroduction =
    "Load an MP3 in place of a sound of the menus to hear it where it plays. Nothing is kept once "
    "the game closes.";

// Design pixels.
constexpr float kSpacing = 20;
constexpr float kPadding = 40;
constexpr float kIntroductionHeight = 200;
constexpr float kRowHeight = 180;
constexpr float kNameHeight = 76;
constexpr float kStatusHeight = 56;
constexpr float kButtonGap = 20;
constexpr Vec2 kButtonSize{kit::kSmallestControl, kit::kSmallestControl};
// Three buttons with a gap between neighbours. A fourth button in AddSlot needs both factors
// raised, since AddLine keeps the texts clear of the buttons by this width too.
constexpr float kButtonsWidth = 3 * kButtonSize.x + 2 * kButtonGap;
// The slot played last stands on a tint of the colour of play.
constexpr Color kSelectedTint = kit::kTeal.WithAlpha(0.22f);
constexpr Color kUnselectedTint = kit::kTeal.WithAlpha(0);

// Both anchors lie on the row's top edge, so the negative bottom margin is what gives the line its
// height: a name at 24 with a height of 76 gets -100, which puts its lower edge 100 below the
// row's top. Of the two paddings on the right, one lies beyond the buttons and one between them
// and the text.
Label& AddLine(Node& row, std::string name, float top, float height, const TextStyle& style) {
  Node& node = row.AddChild(std::move(name));
  node.Rect()
      .SetAnchors({anchor::kTopLeft, anchor::kTopRight})
      .SetMargins({.left = kPadding,
                   .top = top,
                   .right = kButtonsWidth + 2 * kPadding,
                   .bottom = -(top + height)});
  return node.Add<Label>("", kit::FromTheLeft(style));
}

LoadSFXItemView& AddSlot(Node& column, SFX sfx) {
  const std::string slot(NameOf(sfx));
  Node& row = kit::AddRow(column, slot, kRowHeight);
  row.Get<StackItem>()->options.size.x = kit::kMenuColumnWidth;
  kit::Outlined(row, "ui/panel", kit::kPaper);
  Node& tint = row.AddChild("Tint");
  tint.Rect().Fill(Insets::All(8));
  auto& selected =
      tint.Add<core::ColorState>(&tint.Add<Image>(kUnselectedTint), kSelectedTint, kUnselectedTint);

  // Centres the two lines as one block: (180 - 76 - 56) / 2 = 24 above, the name down to 100, the
  // status down to 156, and 24 left below.
  const float top = (kRowHeight - kNameHeight - kStatusHeight) / 2;
  Label& name = AddLine(row, "Name", top, kNameHeight, kit::OnPaper(kit::kBodyText));
  Label& status = AddLine(row, "Status", top + kNameHeight, kStatusHeight,
                          kit::SoftOnPaper(kit::kSmallestText));

  Node& buttons =
      kit::AddAt(row, "Buttons", anchor::kRight, {-kPadding, 0}, {kButtonsWidth, kButtonSize.y});
  buttons.Add<Stack>(Stack::Options{.axis = kHorizontal, .spacing = kButtonGap});
  auto& view = row.Add<LoadSFXItemView>(
      sfx, LoadSFXItemView::Parts{.varName = name, .status = status, .states = {&selected}});
  // The captures are locals of AddSlot, so this lambda serves only while the row is built. The tap
  // handlers below live on after it and hold nothing but the view, which sits on the row.
  const auto add = [&buttons, &slot](const char* verb, const char* icon, kit::Tone tone) {
    return &kit::AddIconButton(
        buttons, {.name = verb + slot, .icon = icon, .tone = tone, .size = kButtonSize});
  };
  add("Play", "ui/play", kit::Tone::Go)->OnClick.Listen(view, [&view](core::ButtonID) {
    view.OnClick();
  });
  add("Load", "settings/folder", kit::Tone::Navigation)
      ->OnClick.Listen(view, [&view](core::ButtonID) { view.OnLoadClick(); });
  add("Reset", "ui/replay", kit::Tone::Quiet)->OnClick.Listen(view, [&view](core::ButtonID) {
    view.OnResetClick();
  });
  return view;
}

void AddIntroduction(Node& column) {
  Node& card = kit::AddRow(column, "Introduction", kIntroductionHeight);
  card.Get<StackItem>()->options.size.x = kit::kMenuColumnWidth;
  kit::Outlined(card, "ui/panel", kit::kCream);
  Node& text = card.AddChild("Text");
  text.Rect().Fill(Insets::All(kPadding));
  text.Add<Label>(kIntroduction, kit::FromTheLeft(kit::SoftOnPaper(kit::kSmallestText)));
}

}  // namespace

SoundTestView BuildSoundTestView(Node& body) {
  const SettingsView view =
      AddSettingsView(body, "SoundTestView", "Scroll",
                      {.spacing = kSpacing, .padding = {.top = kSpacing, .bottom = kSpacing * 2}});
  AddIntroduction(view.column);
  std::vector<LoadSFXItemView*> rows;
  for (const SFX sfx : kSlots) rows.push_back(&AddSlot(view.column, sfx));
  auto& settings = view.node.Add<SFXAudioSettings>(rows);
  return {view.element, view.scroll, settings};
}

}  // namespace purrlo::screens
