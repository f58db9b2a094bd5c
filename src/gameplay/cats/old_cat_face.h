#pragma once

#include "engine/scene/node.h"
#include "gameplay/cats/cat_face_animation.h"

namespace purrlo::gameplay {

// The older frame-animated face of a cat, under `parent`, switched off: the skeletons took its
// place. Its state machine still knows the bite, the long gulp, closing the eyes after one, and
// the sad face, and ends each with the event that its clip calls.
CatFaceAnimation& BuildOldCatFace(Node& parent);

}  // namespace purrlo::gameplay
