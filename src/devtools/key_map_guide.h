#pragma once

#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace purrlo::devtools {

// One line of the animation test's key legend, a key and its action, or of its list of pictures,
// where the second label is hidden.
class KeyMapGuide : public Component {
 public:
  KeyMapGuide(Label& key, Label& action) : key(key), action(action) {}

  Label& key;
  Label& action;
};

}  // namespace purrlo::devtools
