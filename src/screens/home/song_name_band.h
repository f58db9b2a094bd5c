#pragma once

#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace purrlo::screens {

// Keeps the song's name in the room left between the top bar, which the banner pushes down, and
// the cats' speech bubble, which stands over the cats wherever their share of the screen puts
// them and reaches higher where its words take more lines; so that on a short screen with a
// banner the name shrinks rather than hides.
class SongNameBand : public Component {
 public:
  // Design pixels above the cats' feet that the start hint's bubble reaches with its title and
  // subtitle; without a touch screen it has a line on the keys as well.
  static constexpr float kBubbleReach = 650;
  static constexpr float kKeysLineReach = 50;
  static constexpr float kMostHeight = 120;

  // `topBarFoot` is a point of the top area at the foot of its top bar, and `bubble` the bubble,
  // standing on its foot; the band is the node's.
  SongNameBand(Node& topBarFoot, Node& bubble) : topBarFoot_(topBarFoot), bubble_(bubble) {}

 private:
  void OnLateFrame() override;

  Ref<Node> topBarFoot_;
  Ref<Node> bubble_;
};

}  // namespace purrlo::screens
