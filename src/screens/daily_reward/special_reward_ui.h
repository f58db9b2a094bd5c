#pragma once

#include <optional>
#include <string>

#include "core/ui/color_state.h"
#include "engine/base/ref.h"
#include "engine/particles/particles.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "gameplay/cats/character_animation.h"
#include "meta/shop/character_data.h"
#include "screens/daily_reward/button_collect_special_reward.h"
#include "screens/daily_reward/reward_ui.h"
#include "services/localization/localized_format.h"

namespace purrlo::screens {

// The fifth day of the week, larger than the others: the week's cat, or a pile of coins when
// there is no cat left to give. A claimed cat comes alive on it.
class SpecialRewardUI : public Component {
 public:
  using State = RewardUI::RewardUIState;

  static constexpr std::string_view kCoinsTitleKey = "daily_reward_coins";
  static constexpr std::string_view kUnavailableKey = "button_reward_cat_unavailable";
  static constexpr std::string_view kAvailableKey = "button_reward_cat_available";
  static constexpr std::string_view kClaimedKey = "button_reward_cat_claimed";

  struct Parts {
    // The cat's name, or "{0} coins".
    services::LocalizedFormat& title;
    services::LocalizedText& description;
    core::ColorState& background;
    Node& catUI;
    Image& catImage;
    Image& catLocked;
    Node& coinUI;
    Node& effectCat;
    Node& effectCoin;
    Node& tick;
    gameplay::CharacterAnimation& character;
    Node& shadow;
    ButtonCollectSpecialReward& buttonSpecialReward;
    Particles& claimBurst;
  };

  explicit SpecialRewardUI(const Parts& parts);

  // The cat or the coins, as the manager has chosen.
  void UpdateRewardUI();
  void UpdateCatSkinImage(const meta::CharacterData& characterData);
  void ChangeToLocked();
  void ChangeToAvailable();
  void ChangeToClaimed();
  // The reward springs up with a burst: it has just been given.
  void Celebrate();

  State GetState() const { return state_; }
  // The cat that it shows, when it shows one.
  const meta::CharacterData* Cat() const { return cat_; }

 private:
  void OnActivate() override;
  bool GivesCoins() const;
  void SetDescription(std::string_view key);

  Ref<services::LocalizedFormat> title_;
  Ref<services::LocalizedText> description_;
  Ref<core::ColorState> background_;
  Ref<Node> catUI_;
  Ref<Image> catImage_;
  Ref<Image> catLocked_;
  Ref<Node> coinUI_;
  Ref<Node> effectCat_;
  Ref<Node> effectCoin_;
  Ref<Node> tick_;
  Ref<gameplay::CharacterAnimation> character_;
  Ref<Node> shadow_;
  Ref<ButtonCollectSpecialReward> buttonSpecialReward_;
  Ref<Particles> claimBurst_;
  // The image in use, the cat's or the coins'.
  Ref<Node> activeSpecialRewardImage_;
  const meta::CharacterData* cat_ = nullptr;
  State state_ = State::Locked;
};

}  // namespace purrlo::screens
