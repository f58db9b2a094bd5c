/*
 * Builds a closed pop-up as a tree: the root holds the window component, its content holds the
 * backdrop and then the panel, and the panel stacks a title and a body. Callers add to the body,
 * whose height follows its children; the panel's height follows the body in turn.
 */
#include "screens/kit/dialog.h"

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/stack.h"
#include "screens/kit/shapes.h"
#include "screens/kit/text.h"

namespace purrlo::screens::kit {

DialogParts AddDialog(Node& parent, std::string name, const DialogLook& look) {
  Node& root = parent.AddChild(std::move(name));
  root.Rect().Fill();
  Node& content = root.AddChild("Content");
  content.Rect().Fill();

  Node& backdrop = content.AddChild("Backdrop");
  backdrop.Rect().Fill();
  backdrop.Add<Image>(kDim);
  Button& backdropButton = backdrop.Add<Button>();

  Node& panel = content.AddChild("Panel");
  // The height of 0 is only a start; the vertical fit below sets it from the title, the body and
  // the paddings.
  panel.Rect().Place(anchor::kCenter, {0, 0}, {look.width, 0});
  Outlined(panel, "ui/panel", kPaper);
  panel.Add<Stack>(
      Stack::Options{.spacing = kGap, .padding = Insets::All(kDialogPadding), .stretches = true});
  panel.Add<FitToContent>(kVertical);
  // The panel keeps its taps from the backdrop.
  panel.Add<TouchArea>();

  Node& titleRow = panel.AddChild("Title");
  titleRow.Add<StackItem>(StackItem::Options{.size = {0, kDialogTitleHeight}});
  services::LocalizedText& title = AddText(titleRow, look.titleKey, OnPaper(kTitleText));

  Node& body = panel.AddChild("Body");
  body.Add<Stack>(Stack::Options{.spacing = kGap, .stretches = true});
  body.Add<FitToContent>(kVertical);

  // The window component sits on the root and is handed the content and the panel, so both must
  // exist by now.
  Window& window = root.Add<Window>(content, &panel);
  // Last, once the whole tree is in place; the caller gets a root that is still inactive.
  root.SetActive(false);
  return {root, window, panel, title, body, backdropButton};
}

Node& AddButtonRow(Node& body) {
  Node& row = body.AddChild("Buttons");
  row.Add<Stack>(Stack::Options{.axis = kHorizontal, .spacing = kGap});
  // The width of 0 is no fixed width: the body stretches its children across. The height is fixed,
  // so the row keeps it even while it has no buttons.
  row.Add<StackItem>(StackItem::Options{.size = {0, kButtonHeight}});
  return row;
}

}  // namespace purrlo::screens::kit
