/*
 * Builds the common frame of the developer's screens and runs their showing and hiding. The
 * builders lay a menu frame on a canvas of its own, put a scrolling column into its body and fill
 * that with cards and buttons. A DeveloperScreen then works on the animated elements it was given:
 * they are put away at creation, and Show and Hide play them in and out while adding the screen to
 * the back key's listeners or removing it.
 */
#include "devtools/developer_screen.h"

#include "engine/draw/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stack.h"
#include "screens/kit/button.h"
#include "screens/kit/button_card.h"
#include "screens/kit/menu_list.h"
#include "screens/kit/placing.h"
#include "screens/kit/shapes.h"
#include "screens/kit/text.h"

namespace purrlo::devtools {

namespace kit = screens::kit;

DeveloperScreenParts AddDeveloperScreen(Node& root, std::string name, const std::string& title) {
  // The canvas takes its name before the next line moves `name` away.
  Node& canvas = AddCanvas(root, name + "Canvas", kDeveloperSorting);
  kit::MenuFrameParts frame = kit::AddMenuFrame(canvas, std::move(name), {});
  frame.title.SetTextLocalized(title);

  ScrollView& scroll = AddScrollView(frame.body, "List", kVertical);
  Node& column = scroll.Content();
  // The stack spaces and stretches the cards, the fit makes the column as tall as they need so
  // that it can scroll, and KeepToMenuWidth works on the same stack.
  auto& stack = column.Add<Stack>(Stack::Options{.spacing = kit::kMenuGap,
                                                 .padding = {.left = kit::kMenuSide,
                                                             .top = kit::kMenuGap,
                                                             .right = kit::kMenuSide,
                                                             .bottom = 2 * kit::kMenuGap},
                                                 .stretches = true});
  column.Add<FitToContent>(kVertical);
  column.Add<kit::KeepToMenuWidth>(stack);
  return {frame, column, scroll.GetNode()};
}

Node& AddButtonCard(Node& column, std::string name, int buttons, const std::string& title) {
  // An empty title asks for a card without one, and the card's title pointer is then null, hence
  // the test below.
  const kit::ButtonCard card = kit::AddButtonCard(column, std::move(name), buttons, !title.empty());
  if (card.title != nullptr) AddPlainText(*card.title, title, kit::SoftOnPaper(kit::kBodyText));
  return card.grid;
}

core::ButtonExtended& AddCardButton(Node& card, std::string name, std::string text,
                                    kit::Tone tone) {
  return kit::AddButton(card, {.name = std::move(name),
                               .text = std::move(text),
                               .tone = tone,
                               .size = kit::kCardButtonSize});
}

services::LocalizedText& AddPlainText(Node& parent, const std::string& text, const TextStyle& style,
                                      const Insets& margins) {
  // The label is made empty and gets its words through SetTextLocalized, as the frame's title
  // does.
  services::LocalizedText& label = kit::AddText(parent, "", style, margins);
  label.SetTextLocalized(text);
  return label;
}

void DeveloperScreen::OnCreate() {
  // The elements start put away, so the first Show has something to bring in.
  for (core::AnimatedUI* element : animations_) element->SetDisappear();
}

void DeveloperScreen::OnDeactivate() {
  // Covers a screen that is deactivated without Hide, which would otherwise stay among the back
  // key's listeners.
  core::BackPressHandler::RemoveListener(*this);
}

void DeveloperScreen::Show() {
  // The node is made active before its elements are told to appear.
  GetNode().SetActive(true);
  core::BackPressHandler::AddListener(*this, *this);
  for (core::AnimatedUI* element : animations_) element->Appear();
}

void DeveloperScreen::Hide() {
  // The screen stops listening as soon as it starts to leave, not when the animations end. The
  // node itself is not deactivated here.
  core::BackPressHandler::RemoveListener(*this);
  for (core::AnimatedUI* element : animations_) element->Disappear();
}

bool DeveloperScreen::OnBackPress() {
  Hide();
  return false;
}

}  // namespace purrlo::devtools
