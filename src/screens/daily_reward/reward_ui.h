#pragma once

#include "core/controls/button_extended.h"
#include "core/ui/auto_rotate.h"
#include "core/ui/color_state.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/particles/particles.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "services/localization/localized_format.h"

namespace purrlo::screens {

// One coin day of the daily reward's week: its day, its coins, and whether it waits, is open or
// has been claimed. An open card takes a tap, which claims it as the claim button does.
class RewardUI : public Component {
 public:
  // The numbers are those of the records; no card is ever put into Missed.
  enum class RewardUIState { Locked, Available, Claimed, Missed };

  // Degrees a second that the glow behind an open card turns by.
  static constexpr float kGlowDegreesPerSecond = 60;

  struct Parts {
    core::ColorState& backgroundColorState;
    core::ColorState& titleColor;
    // "Day {0}".
    services::LocalizedFormat& title;
    Label& amount;
    Node& rewardImage;
    Node& claimedOverlay;
    core::AutoRotate& effectAutoRotate;
    core::ButtonExtended& button;
    // Lies over a card that cannot be claimed, locked or claimed.
    Node& unavailableCover;
    // Bursts from the coins as they are claimed.
    Particles& claimBurst;
    // The day's slot, 0 to 3.
    int dayProcessRewardUI = 0;
  };

  explicit RewardUI(const Parts& parts);

  // Raised by a tap on an open card, once its slot is the one selected.
  Event<> onClick;

  // The day's number from 1, and its coins.
  void Initiate(int dayCount, int rewardAmount);
  void ChangeToLocked();
  void ChangeToAvailable();
  void ChangeToClaimed();
  // The coins pop and sparkle: the card has just paid.
  void Celebrate();

  void OnClick();

  RewardUIState GetCurrentRewardUIState() const { return rewardUIState_; }
  int GetDayProcessRewardUI() const { return dayProcessRewardUI_; }
  int RewardIndex() const { return rewardIndex_; }

 private:
  void OnCreate() override;
  void ShowGlow(bool isTurning);

  Ref<core::ColorState> backgroundColorState_;
  Ref<core::ColorState> titleColor_;
  Ref<services::LocalizedFormat> title_;
  Ref<Label> amount_;
  Ref<Node> rewardImage_;
  Ref<Node> claimedOverlay_;
  Ref<core::AutoRotate> effectAutoRotate_;
  Ref<core::ButtonExtended> button_;
  Ref<Node> unavailableCover_;
  Ref<Particles> claimBurst_;
  int dayProcessRewardUI_;
  int rewardIndex_ = 0;
  RewardUIState rewardUIState_ = RewardUIState::Locked;
};

}  // namespace purrlo::screens
