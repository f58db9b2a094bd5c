#include "screens/hud/lives_layout.h"

#include <algorithm>

#include "core/ui/animated_ui_fade.h"
#include "engine/draw/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "screens/hud/hud_strip.h"
#include "screens/hud/lives_row_place.h"
#include "screens/kit/placing.h"

namespace purrlo::screens {
namespace {

using hud::kEdge;
using hud::kHeartSize;
using hud::kHeartSpacing;
using hud::kLivesWidth;
using hud::kStripHeight;
using hud::kStripMiddle;

// Design pixels below the corner button, on the home screen.
constexpr float kBelowCornerButton = 20;

// The hearts from the left at their own size, or smaller and closer when more of them than that
// would fit, so that they never reach the bar.
class HeartRow : public Arranger {
 private:
  void Arrange(int axis) override {
    const std::vector<Node*>& hearts = GetNode().ActiveChildren();
    const float room = GetNode().Rect().Size()[axis];
    if (axis == kVertical) {
      for (Node* heart : hearts) PlaceAlong(axis, heart->Rect(), 0, room);
      return;
    }
    const float count = static_cast<float>(std::max<std::size_t>(hearts.size(), 1));
    const float pitch = std::min(kHeartSize.x + kHeartSpacing, (room + kHeartSpacing) / count);
    float start = 0;
    for (Node* heart : hearts) {
      PlaceAlong(axis, heart->Rect(), start, pitch - kHeartSpacing);
      start += pitch;
    }
  }
};

Node& AddPicture(Node& heart, std::string name, const char* sprite) {
  Node& node = heart.AddChild(std::move(name));
  node.Rect().Fill();
  node.Add<Image>(sprite).keepsAspect = true;
  return node;
}

gameplay::LifeIcon& BuildHeart(Node& row) {
  Node& heart = row.AddChild("Heart");
  heart.Rect().Place(anchor::kTopLeft, {0, 0}, kHeartSize);
  Node& full = AddPicture(heart, "Full", "props/heart_full");
  Node& lost = AddPicture(heart, "Lost", "props/heart_lost");
  // The badge lies over either heart.
  Node& extra = AddPicture(heart, "Extra", "props/heart_extra");
  return heart.Add<gameplay::LifeIcon>(gameplay::LifeIcon::Parts{full, lost, extra});
}

}  // namespace

LivesParts BuildLivesRow(Node& topArea) {
  const Vec2 inSong{kEdge, -(kStripMiddle - kHeartSize.y / 2)};
  const Vec2 onHome{kEdge, -(kEdge + kStripHeight + kBelowCornerButton)};
  Node& row =
      kit::AddAt(topArea, "LivesRow", anchor::kTopLeft, inSong, {kLivesWidth, kHeartSize.y});
  row.Add<Group>();
  auto& element = row.Add<core::AnimatedUIFade>();
  row.Add<HeartRow>();
  row.Add<LivesRowPlace>(inSong, onHome);
  auto& lifeManager = row.Add<gameplay::LifeManager>(BuildHeart);
  return {lifeManager, element};
}

}  // namespace purrlo::screens
