#include "screens/popups/notice_layout.h"

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/stack.h"
#include "screens/kit/button.h"
#include "screens/kit/dialog.h"
#include "screens/kit/shapes.h"
#include "screens/kit/text.h"

namespace purrlo::screens {
namespace {

// The pop-up plays the click itself as it closes, so its buttons have none of their own.
core::ButtonExtended& AddDialogButton(Node& buttons, const kit::ButtonLook& look) {
  core::ButtonExtended& button = kit::AddButton(buttons, look);
  button.SetSfx({});
  return button;
}

// Errors and notices share one look, so the pop-up has no nodes to switch between them.
core::NoticePopup& BuildDialog(Node& parent, std::string name, bool asksQuestion) {
  kit::DialogParts dialog = kit::AddDialog(parent, std::move(name), {});
  services::LocalizedText& message = kit::AddText(dialog.body, "", kit::OnPaper(kit::kBodyText));
  Node& buttons = kit::AddButtonRow(dialog.body);

  auto& popup = dialog.root.Add<core::NoticePopup>(
      dialog.window, core::NoticePopup::Parts{.title = dialog.title, .message = message});
  dialog.backdrop.OnClick.Listen(popup, [&popup] { popup.OnBackgroundClick(); });
  if (asksQuestion) {
    AddDialogButton(buttons,
                    {.name = "Cancel", .textKey = "button_cancel", .tone = kit::Tone::Quiet})
        .OnClick.Listen(popup, [&popup](core::ButtonID) { popup.OnCancel(); });
    AddDialogButton(buttons, {.name = "Confirm", .textKey = "button_confirm"})
        .OnClick.Listen(popup, [&popup](core::ButtonID) { popup.OnConfirm(); });
  } else {
    AddDialogButton(buttons, {.name = "OK", .textKey = "button_ok"})
        .OnClick.Listen(popup, [&popup](core::ButtonID) { popup.OnCancel(); });
  }
  return popup;
}

}  // namespace

core::NoticePopup& BuildNoticePopup(Node& parent) {
  return BuildDialog(parent, "NoticePopup", false);
}

core::NoticePopup& BuildConfirmPopup(Node& parent) {
  return BuildDialog(parent, "ConfirmPopup", true);
}

}  // namespace purrlo::screens
