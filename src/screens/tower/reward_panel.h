#pragma once

#include <string>
#include <vector>

#include "core/controls/button_extended.h"
#include "engine/base/ref.h"
#include "engine/particles/particles.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/tower/tower_data.h"
#include "screens/tower/bottom_panel.h"
#include "screens/tower/item_building_reward.h"
#include "services/localization/localized_text.h"

namespace purrlo::screens {

// What a floor gives once every cat place and decoration slot is filled: the room of its theme,
// claimed here for good. It counts the filled places of the floor and shows each one, the room
// to be won, and the claim button, which opens once nothing is left empty.
class RewardPanel : public BottomPanel {
 public:
  enum class Look { Locked, Available, Claimed };

  struct Parts {
    // At least as many cells as the floor with the most places of each kind has.
    std::vector<ItemBuildingReward*> listCats;
    std::vector<ItemBuildingReward*> listDecorations;
    Label& textCountCat;
    Label& textCountDecor;
    Image& previewTheme;
    services::LocalizedText& textNameTheme;
    services::LocalizedText& txtNameRoom;
    core::ButtonExtended& buttonClaim;
    // The glow while the room can be claimed, the warm card once it can be or has been, and the
    // mark that it has been.
    Node& effect;
    Node& backgroundAvailable;
    Node& buttonClaimed;
    // The moment of the claim: the room's picture pops and sparks fly.
    Particles& claimBurst;
  };

  RewardPanel(std::vector<core::AnimatedUI*> animatedUIs, Parts parts)
      : BottomPanel(std::move(animatedUIs)), parts_(std::move(parts)) {}

  void Show(meta::FloorData& floor, Callback onClosed);
  void OnCloseClick();
  void OnClickClaimTheme();

  void RewardClaimed();
  void RewardAvailable();
  void RewardLocked();

  Look CurrentLook() const { return look_; }
  int CountCatUnlocked() const { return countCatUnlocked; }
  int CountDecorUnlocked() const { return countDecorUnlocked; }
  const std::string& RoomName() const { return parts_.txtNameRoom.Text().Text(); }
  const std::vector<ItemBuildingReward*>& CatCells() const { return parts_.listCats; }
  const std::vector<ItemBuildingReward*>& DecorationCells() const { return parts_.listDecorations; }

 private:
  void SetDataCats();
  void SetDataDecorations();
  void SetReward();
  void Celebrate();

  Parts parts_;
  meta::FloorData* _floorData = nullptr;
  int countCatUnlocked = 0;
  int countDecorUnlocked = 0;
  bool isUnlockAllCat = false;
  bool isUnlockAllDecor = false;
  Look look_ = Look::Locked;
};

}  // namespace purrlo::screens
