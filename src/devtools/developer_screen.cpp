#include "devtools/developer_screen.h"

#include "engine/draw/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stack.h"
#include "screens/kit/button.h"
#include "screens/kit/placing.h"
#include "screens/kit/shapes.h"
#include "screens/kit/text.h"

namespace purrlo::devtools {
namespace {

namespace kit = screens::kit;

// Design pixels, as the settings screen's cards have them.
constexpr float kCardPadding = 36;
constexpr Vec2 kCardButton{430, kit::kButtonHeight};
constexpr float kCardButtonGap = 28;
constexpr float kCardTitleHeight = 88;

}  // namespace

DeveloperScreenParts AddDeveloperScreen(Node& root, std::string name, const std::string& title) {
  Node& canvas = AddCanvas(root, name + "Canvas", kDeveloperSorting);
  kit::MenuFrameParts frame = kit::AddMenuFrame(canvas, std::move(name), {});
  frame.title.SetTextLocalized(title);

  ScrollView& scroll = AddScrollView(frame.body, "List", kVertical);
  Node& column = scroll.Content();
  column.Add<Stack>(Stack::Options{.spacing = kit::kMenuGap,
                                   .padding = {.left = kit::kMenuSide,
                                               .top = kit::kMenuGap,
                                               .right = kit::kMenuSide,
                                               .bottom = 2 * kit::kMenuGap},
                                   .stretches = true});
  column.Add<FitToContent>(kVertical);
  return {frame, column, scroll.GetNode()};
}

Node& AddButtonCard(Node& column, std::string name, int buttons, const std::string& title) {
  const int rows = (buttons + 1) / 2;
  const float gridHeight = rows * kCardButton.y + (rows - 1) * kCardButtonGap;
  const float titleHeight = title.empty() ? 0 : kCardTitleHeight;
  Node& card = kit::AddRow(column, std::move(name), gridHeight + titleHeight + 2 * kCardPadding);
  kit::Outlined(card, "ui/panel", kit::kPaper);
  if (!title.empty()) {
    Node& caption = card.AddChild("Title");
    caption.Rect()
        .SetAnchors({anchor::kTopLeft, anchor::kTopRight})
        .SetMargins({.left = kCardPadding,
                     .top = kCardPadding / 2,
                     .right = kCardPadding,
                     .bottom = -(kCardPadding / 2 + titleHeight)});
    AddPlainText(caption, title, kit::SoftOnPaper(kit::kBodyText));
  }
  Node& grid = card.AddChild("Grid");
  grid.Rect().Fill({.top = kCardPadding + titleHeight, .bottom = kCardPadding});
  grid.Add<Grid>(
      Grid::Options{.columns = 2, .cellSize = kCardButton, .spacing = Vec2(kCardButtonGap)});
  return grid;
}

core::ButtonExtended& AddCardButton(Node& card, std::string name, std::string text,
                                    kit::Tone tone) {
  return kit::AddButton(
      card, {.name = std::move(name), .text = std::move(text), .tone = tone, .size = kCardButton});
}

services::LocalizedText& AddPlainText(Node& parent, const std::string& text, const TextStyle& style,
                                      const Insets& margins) {
  services::LocalizedText& label = kit::AddText(parent, "", style, margins);
  label.SetTextLocalized(text);
  return label;
}

void DeveloperScreen::OnCreate() {
  for (core::AnimatedUI* element : animations_) element->SetDisappear();
}

void DeveloperScreen::OnDeactivate() {
  core::BackPressHandler::RemoveListener(*this);
}

void DeveloperScreen::Show() {
  GetNode().SetActive(true);
  core::BackPressHandler::AddListener(*this, *this);
  for (core::AnimatedUI* element : animations_) element->Appear();
}

void DeveloperScreen::Hide() {
  core::BackPressHandler::RemoveListener(*this);
  for (core::AnimatedUI* element : animations_) element->Disappear();
}

bool DeveloperScreen::OnBackPress() {
  Hide();
  return false;
}

}  // namespace purrlo::devtools
