#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/records/shop_item_data.h"
#include "engine/base/color.h"

namespace purrlo::meta {

// Which of a cat view's two skeletons a cat is a skin of.
enum class CharacterGroup { Group1, Group2 };

// One cat that the player can own and put under a thumb.
struct CharacterData : core::ShopItemData {
  CharacterData() { itemType = core::ListItemType::Character; }

  // The meow played when the cat is tapped, placed or won; empty for none.
  std::string sound;
  // The rig of the cat's family, and its skin in that rig, which is also the cat's id.
  std::string skeletonDataAsset;
  std::string skinName;
  Color feetColor = kWhite;
  // Not offered on iOS.
  bool disabledOnIOS = false;
  CharacterGroup group = CharacterGroup::Group1;
  // An extra idle animation that only this cat has; empty for none.
  std::string specialAction;
  // The tower's floor where the cat lives.
  int floorNumber = 0;

  void SetID() { id = skinName; }
};

using CharacterList = std::vector<std::unique_ptr<CharacterData>>;

}  // namespace purrlo::meta
