/*
 * Builds a dialog with a message, a text box and two buttons, then adds the popup component to the
 * dialog's root and wires the clicks to it. The widgets come first because the popup takes
 * references to the field and the Send button when it is constructed, and the click handlers
 * capture the popup.
 */
#include "screens/prompts/feeback_layout.h"

#include "engine/draw/canvas.h"
#include "engine/ui/stack.h"
#include "screens/kit/button.h"
#include "screens/kit/dialog.h"
#include "screens/kit/text.h"
#include "screens/kit/text_field.h"

namespace purrlo::screens {
namespace {

constexpr float kFieldHeight = kit::kButtonHeight;

}  // namespace

FeebackPopup& BuildFeebackPopup(Node& popupManagerNode) {
  const kit::DialogParts dialog =
      kit::AddDialog(popupManagerNode, "FeebackPopup", {.titleKey = "feedback_title"});
  kit::AddText(dialog.body, "feedback_message", kit::SoftOnPaper(kit::kBodyText));
  TextField& field = kit::AddTextField(dialog.body, "TextField", "feedback_hint");
  field.GetNode().Add<StackItem>(StackItem::Options{.size = {0, kFieldHeight}});
  Node& buttons = kit::AddButtonRow(dialog.body);
  core::ButtonExtended& close = kit::AddButton(
      buttons, {.name = "Close", .textKey = "button_close", .tone = kit::Tone::Quiet});
  core::ButtonExtended& send = kit::AddButton(buttons, {.name = "Send", .textKey = "button_send"});
  // FeebackPopup looks this Group up on the button's node to fade it while the text is empty.
  // Without it Send would still be switched off, but would not look so.
  send.GetNode().Add<Group>();

  auto& popup = dialog.root.Add<FeebackPopup>(
      dialog.window, FeebackPopup::Parts{.inputField = field, .btnSend = send});
  dialog.backdrop.OnClick.Listen(popup, [&popup] { popup.OnBackgroundClick(); });
  close.OnClick.Listen(popup, [&popup](core::ButtonID) { popup.Hide(); });
  send.OnClick.Listen(popup, [&popup](core::ButtonID) { popup.SendFeedback(); });
  return popup;
}

}  // namespace purrlo::screens
