#pragma once

#include "screens/tower/bottom_panel.h"

namespace purrlo::screens {

class CharacterSlot;

// Stand-in until the cat panel's cells land: the class that the building screen talks to.
class CharacterIcon : public Component {
 public:
  void OnClick();
  Node& UnlockButton() const;
};

// The cats for one place of a floor, and the unlocking of the place itself.
class CharacterSelectPanel : public BottomPanel {
 public:
  using BottomPanel::BottomPanel;

  void Show(CharacterSlot& slot, Callback onClosed, Callback callback);
  void OnClickClose();

  // For the introduction; null while there are no cells.
  CharacterIcon* FirstCell() const;
};

}  // namespace purrlo::screens
