#pragma once

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace purrlo::screens {

// The ring of a download: a cream track that fills with pink clockwise, around a paper middle that
// holds the percentage.
struct ProgressRing {
  Image& fill;
  Label& percentage;
};

// A row of a dialog's body.
ProgressRing AddProgressRing(Node& body);

}  // namespace purrlo::screens
