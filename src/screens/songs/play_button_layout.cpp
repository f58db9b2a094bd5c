/*
 * Builds a kit button and turns it into a PlayButton by adding a second icon over the first and
 * handing both, with the label and the face, to the component.
 */
#include "screens/songs/play_button_layout.h"

#include "screens/kit/button.h"

namespace purrlo::screens {

PlayButton& AddPlayButton(Node& parent, core::ButtonID id, Vec2 size) {
  core::ButtonExtended& button = kit::AddButton(parent, {.id = id,
                                                         .textKey = PlayButton::kPlayKey,
                                                         .icon = "ui/play",
                                                         .tone = kit::Tone::Go,
                                                         .size = size});
  Node& node = button.GetNode();
  // The kit button must have children named "Icon" and "Text"; neither lookup is checked for null.
  Node& iconPlay = *node.Find("Icon");
  // The video icon takes the play icon's place.
  Node& iconVideo = node.AddChild("VideoIcon");
  // The placing is copied from the finished play icon, so the two icons coincide at whatever size
  // the button was given.
  const AnchoredRect& playRect = iconPlay.Rect();
  iconVideo.Rect()
      .SetAnchors(playRect.Anchors())
      .SetPivot(playRect.Pivot())
      .SetOffset(playRect.Offset())
      .SetSize(playRect.Size());
  iconVideo.Add<Image>("ui/video").keepsAspect = true;
  // The button starts in its playable look; SetData or SetDataLocalization later shows one icon
  // and hides the other.
  iconVideo.SetActive(false);

  return node.Add<PlayButton>(PlayButton::Parts{
      .label = *node.Find("Text")->Get<services::LocalizedText>(),
      .iconPlay = iconPlay,
      .iconVideo = iconVideo,
      .face = node.Get<Image>(),
      .playColor = kit::ColorOf(kit::Tone::Go),
      .unlockColor = kit::ColorOf(kit::Tone::Navigation),
  });
}

}  // namespace purrlo::screens
