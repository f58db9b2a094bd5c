/*
 * Switches a reward cell between a filled and an empty place. The data setters change only the
 * picture and, for a cat, the name; SetUnlocked or SetLocked then decides what shows, so filling a
 * cell takes both calls.
 */
#include "screens/tower/item_building_reward.h"

namespace purrlo::screens {

void ItemBuildingReward::SetDataCat(const meta::CharacterData& cat) {
  parts_.preview.sprite = Sprite(cat.previewImage);
  parts_.textName.SetTextLocalized(cat.title);
}

void ItemBuildingReward::SetDataDecor(const meta::DecorationData& decoration) {
  parts_.preview.sprite = Sprite(decoration.previewImage);
}

void ItemBuildingReward::SetUnlocked() {
  ShowFilled(true);
}

// An empty place has no name, whatever cat an earlier floor showed here.
void ItemBuildingReward::SetLocked() {
  ShowFilled(false);
  parts_.textName.SetTextLocalized("");
}

// The empty picture is active exactly when the other three parts are not. IsUnlocked reads its
// answer back from the frame set here.
void ItemBuildingReward::ShowFilled(bool isFilled) {
  parts_.preview.GetNode().SetActive(isFilled);
  parts_.imageUnlocked.SetActive(isFilled);
  parts_.imageCheckCorner.SetActive(isFilled);
  parts_.imageLocked.SetActive(!isFilled);
}

}  // namespace purrlo::screens
