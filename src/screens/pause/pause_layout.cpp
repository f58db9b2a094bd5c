/*
 * Assembles the pause dialog: a titled window with a row of two buttons, Home and Resume. The
 * buttons go to one ButtonManager, and PauseScreen receives that manager with the window. Each
 * step needs the result of the one before, so the order is fixed.
 */
#include "screens/pause/pause_layout.h"

#include "screens/kit/button.h"
#include "screens/kit/dialog.h"

namespace purrlo::screens {
namespace {

// Resume, which most players want, is the wider of the two.
constexpr Vec2 kHomeSize{300, kit::kButtonHeight};
// Takes what Home and the gap leave, so the row fills the body exactly: a body of 900 with a gap
// of 20 would give 580.
constexpr Vec2 kResumeSize{kit::kDialogBodyWidth - kHomeSize.x - kit::kGap, kit::kButtonHeight};

}  // namespace

PauseScreen& BuildPauseScreen(Node& canvas) {
  kit::DialogParts dialog = kit::AddDialog(canvas, "PauseScreen", {.titleKey = "pause_title"});
  Node& buttons = kit::AddButtonRow(dialog.body);
  core::ButtonExtended& home = kit::AddButton(buttons, {.id = core::ButtonID::Home,
                                                        .textKey = "button_home",
                                                        .icon = "ui/house",
                                                        .tone = kit::Tone::Quiet,
                                                        .size = kHomeSize});
  // No tone is given, so Resume gets the default one, while Home is set to Quiet.
  core::ButtonExtended& resume = kit::AddButton(buttons, {.id = core::ButtonID::Resume,
                                                          .textKey = "button_continue",
                                                          .icon = "ui/play",
                                                          .size = kResumeSize});
  auto& buttonManager =
      dialog.root.Add<core::ButtonManager>(std::vector<core::ButtonBase*>{&home, &resume});
  return dialog.root.Add<PauseScreen>(dialog.window, buttonManager);
}

}  // namespace purrlo::screens
