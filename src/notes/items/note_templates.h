#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/node.h"

namespace purrlo::notes {

class ShortNote;
class LongNote;
class LongNoteMidLayer;
class MidLayerPool;

// The templates of the falling food. Each builds one item's subtree; the sprites come from the
// current food when the spawner initialises the item.

// A short note, or a heavy one.
ShortNote& BuildShortNote(Node& parent, bool isHeavy);
// A long note, whose stacked layers come from `midLayers`.
LongNote& BuildLongNote(Node& parent, MidLayerPool* midLayers);
// One stacked layer of a long note.
LongNoteMidLayer& BuildMidLayer(Node& parent);
// A note lying broken on the floor, which removes itself.
Node& BuildBrokenFood(Node& parent, const Sprite& broken);
Node& BuildBrokenStar(Node& parent, const Sprite& ignored);

}  // namespace purrlo::notes
