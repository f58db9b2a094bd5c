#include "screens/next_song/next_song_layout.h"

#include "core/ui/animated_ui_fade.h"
#include "core/ui/animated_ui_zoom.h"
#include "engine/draw/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/stack.h"
#include "screens/kit/button.h"
#include "screens/kit/dialog.h"
#include "screens/kit/placing.h"
#include "screens/kit/shapes.h"
#include "screens/songs/play_button_layout.h"

namespace purrlo::screens {
namespace {

// Design pixels.
constexpr float kNameHeight = 120;
constexpr float kNameText = 56;
constexpr float kNoteSize = 64;
constexpr float kNoteInset = 34;
// The name runs between the note and the strip's right end.
constexpr Insets kNameMargins{.left = kNoteInset + kNoteSize + 16, .right = 40};
// Seconds: the strip comes after the window has popped up, the buttons after the strip.
constexpr float kNameDelay = 0.15f;
constexpr float kButtonsDelay = 0.3f;
// The play button is the wider of the two.
constexpr Vec2 kSkipSize{300, kit::kButtonHeight};
constexpr Vec2 kPlaySize{kit::kDialogBodyWidth - kSkipSize.x - kit::kGap, kit::kButtonHeight};

struct SongName {
  core::AnimatedText& text;
  core::AnimatedUI& animation;
};

// A cream strip with a note at its left, and the name in ink, running when it is too long.
SongName AddSongName(Node& body) {
  Node& strip = body.AddChild("SongName");
  strip.Add<StackItem>(StackItem::Options{.size = {0, kNameHeight}});
  strip.Add<Group>();
  kit::Outlined(strip, "ui/pill", kit::kCream);
  Node& note = kit::AddAt(strip, "Note", anchor::kLeft, {kNoteInset, 0}, Vec2(kNoteSize));
  note.Add<Image>("ui/music", kit::kPink).keepsAspect = true;

  Node& box = strip.AddChild("Box");
  box.Rect().Fill(kNameMargins);
  box.Add<Clip>();
  Node& name = kit::AddAt(box, "Name", anchor::kLeft, {0, 0}, {0, kNameHeight});
  TextStyle style = kit::OnPaper(kNameText);
  style.wraps = false;
  style.minSize = 0;
  Label& label = name.Add<Label>("", style);
  name.Add<FitToContent>(kHorizontal);

  auto& animation = strip.Add<core::AnimatedUIZoom>(Vec2(0.8f), Vec2(1));
  animation.appearDelay = kNameDelay;
  animation.deactivateOnDisappear = false;
  // Hidden until the first offer, which brings it in.
  animation.SetDisappear();
  auto& text = box.Add<core::AnimatedText>(label, box);
  text.defaultAlignment = core::AnimatedText::Alignment::Center;
  return {text, animation};
}

}  // namespace

NextSongScreen& BuildNextSongScreen(Node& canvas) {
  kit::DialogParts dialog =
      kit::AddDialog(canvas, "NextSongScreen", {.titleKey = "next_song_title"});
  const SongName name = AddSongName(dialog.body);

  Node& buttons = kit::AddButtonRow(dialog.body);
  buttons.Add<Group>();
  auto& buttonsIn = buttons.Add<core::AnimatedUIFade>();
  buttonsIn.appearDelay = kButtonsDelay;
  buttonsIn.deactivateOnDisappear = false;
  buttonsIn.SetDisappear();
  core::ButtonExtended& skip = kit::AddButton(buttons, {.id = core::ButtonID::Skip,
                                                        .textKey = "button_skip",
                                                        .tone = kit::Tone::Quiet,
                                                        .size = kSkipSize});
  PlayButton& play = AddPlayButton(buttons, core::ButtonID::PlayNext, kPlaySize);

  auto& buttonManager = dialog.root.Add<core::ButtonManager>(
      std::vector<core::ButtonBase*>{&skip, play.GetNode().Get<core::ButtonExtended>()});
  return dialog.root.Add<NextSongScreen>(NextSongScreen::Parts{
      .window = dialog.window,
      .nextSongUI = {&name.animation, &buttonsIn},
      .playButton = play,
      .messageLeft = name.text,
      .buttonManager = buttonManager,
  });
}

}  // namespace purrlo::screens
