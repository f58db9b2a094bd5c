#pragma once

#include <string>

#include "engine/scene/node.h"
#include "services/localization/localized_text.h"

namespace purrlo::screens::kit {

// The edge of a speech bubble whose tail points away from it, at the one who speaks.
enum class TailSide { Bottom, Left };

struct BubbleLook {
  Vec2 size;
  TailSide tailSide = TailSide::Bottom;
  // Along that edge, from its middle: to the right, or up.
  float tailOffset = 0;
};

// What a cat says: ink words on a white bubble with a tail.
struct SpeechBubbleParts {
  Node& node;
  services::LocalizedText& text;
};

SpeechBubbleParts AddSpeechBubble(Node& parent, std::string name, const std::string& key,
                                  const BubbleLook& look);

}  // namespace purrlo::screens::kit
