#pragma once

#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "meta/shop/character_data.h"
#include "meta/tower/tower_data.h"
#include "services/localization/localized_text.h"

namespace purrlo::screens {

// One place of a floor as the reward panel counts it: the cat or the decoration that fills it,
// framed and ticked, or the empty place still to be filled.
class ItemBuildingReward : public Component {
 public:
  struct Parts {
    Image& preview;
    // The frame of a filled place, and the picture of an empty one.
    Node& imageUnlocked;
    Node& imageLocked;
    Node& imageCheckCorner;
    services::LocalizedText& textName;
  };

  explicit ItemBuildingReward(Parts parts) : parts_(parts) {}

  void SetDataCat(const meta::CharacterData& cat);
  // The name is left as it is: a decoration's picture says what it is.
  void SetDataDecor(const meta::DecorationData& decoration);
  void SetUnlocked();
  void SetLocked();

  bool IsUnlocked() const { return parts_.imageUnlocked.IsActiveSelf(); }
  const std::string& PreviewName() const { return parts_.preview.sprite.Name(); }
  const std::string& Name() const { return parts_.textName.Text().Text(); }

 private:
  void ShowFilled(bool isFilled);

  Parts parts_;
};

}  // namespace purrlo::screens
