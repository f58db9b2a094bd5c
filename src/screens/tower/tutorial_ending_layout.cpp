/*
 * Builds a titled dialog with a cat on a stage, a message and one button, and joins them to a
 * popup that the button hides and the backdrop reports its taps to. A small component on the
 * dialog's root listens to the window and has the cat cheer whenever it toggles on.
 */
#include "screens/tower/tutorial_ending_layout.h"

#include "gameplay/cats/cat_body.h"
#include "meta/shop/shop_manager.h"
#include "screens/kit/button.h"
#include "screens/kit/dialog.h"
#include "screens/kit/look.h"
#include "screens/kit/placing.h"
#include "screens/kit/text.h"

namespace purrlo::screens {
namespace {

// Design pixels.
constexpr float kCatHeight = 300;
constexpr float kCatScale = 0.6f;
constexpr float kMessageHeight = 200;

// The left cat, cheering, each time the window opens.
class CheeringCat : public Component {
 public:
  CheeringCat(Window& window, gameplay::CharacterAnimation& cat) : window_(window), cat_(cat) {}

 private:
  void OnCreate() override {
    window_->OnToggled.Listen(*this, [this](bool isOn) {
      if (isOn) Cheer();
    });
  }

  void Cheer() {
    // The skin is fetched at each opening rather than once at build, so a character chosen in
    // between is the one that cheers. With no current character, or a skin that cannot be set, the
    // cheer is skipped.
    const meta::CharacterData* character = meta::ShopManager::GetCurrentCharacter(true);
    if (character == nullptr || !cat_->SetSkin(*character)) return;
    cat_->Happy();
  }

  Ref<Window> window_;
  Ref<gameplay::CharacterAnimation> cat_;
};

}  // namespace

core::Popup& BuildTutorialEndingPopup(Node& parent) {
  kit::DialogParts dialog =
      kit::AddDialog(parent, "TutorialEndingPopup", {.titleKey = "tutorial_ending_title"});
  Node& stage = kit::AddRow(dialog.body, "Cat", kCatHeight);
  // The seat is a point at the foot of the stage, so its scale shrinks the cat toward that point.
  Node& seat = kit::AddAt(stage, "Seat", anchor::kBottom, {0, 0}, {0, 0});
  seat.SetScale(kCatScale);
  gameplay::CharacterAnimation& cat = gameplay::BuildCatView(seat, {.isInterface = true});
  kit::AddText(kit::AddRow(dialog.body, "Message", kMessageHeight), "tutorial_ending_message",
               kit::OnPaper(kit::kBodyText));
  Node& buttons = kit::AddButtonRow(dialog.body);
  core::ButtonExtended& ok = kit::AddButton(buttons, {.name = "OK", .textKey = "button_ok"});

  auto& popup = dialog.root.Add<core::Popup>(dialog.window);
  dialog.root.Add<CheeringCat>(dialog.window, cat);
  ok.OnClick.Listen(popup, [&popup](core::ButtonID) { popup.Hide(); });
  dialog.backdrop.OnClick.Listen(popup, [&popup] { popup.OnBackgroundClick(); });
  return popup;
}

}  // namespace purrlo::screens
