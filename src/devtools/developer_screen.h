#pragma once

#include <string>
#include <vector>

#include "core/controls/button_extended.h"
#include "core/popups/back_press_handler.h"
#include "core/ui/animated_ui.h"
#include "engine/scene/node.h"
#include "screens/kit/look.h"
#include "screens/kit/menu_frame.h"
#include "services/localization/localized_text.h"

namespace purrlo::devtools {

// Over the menu screens, so over the settings screen that opens the tools, and under the pop-ups
// that tell what a tool did.
constexpr Sorting kDeveloperSorting{Canvas::kOverlayLayer + 20};

// A developer's screen in the look of the menu screens: the wall, a title bar with the back
// button, and below it a column of cards that scrolls. Its words stand as they are, in English:
// only developers read them.
struct DeveloperScreenParts {
  screens::kit::MenuFrameParts frame;
  // The cards, stacked from the top.
  Node& column;
  // The column's scroll view, over the whole body unless a screen keeps a foot of its own.
  Node& list;
};
DeveloperScreenParts AddDeveloperScreen(Node& root, std::string name, const std::string& title);

// A card of buttons in two columns, under a title where it has one.
Node& AddButtonCard(Node& column, std::string name, int buttons, const std::string& title = {});
core::ButtonExtended& AddCardButton(Node& card, std::string name, std::string text,
                                    screens::kit::Tone tone);

// A label over `parent` but for the margins, whose text stands as it is.
services::LocalizedText& AddPlainText(Node& parent, const std::string& text, const TextStyle& style,
                                      const Insets& margins = {});

// A developer's screen comes and goes as the menu screens do, and the back key closes it.
class DeveloperScreen : public Component, public core::IBackPressListener {
 public:
  explicit DeveloperScreen(std::vector<core::AnimatedUI*> animations)
      : animations_(std::move(animations)) {}

  void Show();
  void Hide();
  bool OnBackPress() override;

 protected:
  void OnCreate() override;
  void OnDeactivate() override;

 private:
  std::vector<core::AnimatedUI*> animations_;
};

}  // namespace purrlo::devtools
