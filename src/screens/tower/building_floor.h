#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/controls/button_extended.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/ref.h"
#include "engine/draw/sprite_view.h"
#include "engine/ui/label.h"
#include "screens/tower/building_component.h"
#include "screens/tower/progress_bar_required_star.h"
#include "services/localization/localized_format.h"
#include "services/localization/localized_text.h"

namespace purrlo::screens {

class BuildingIcon;
class CharacterSlot;
class DecorationSlot;

// One floor of the tower: its room, its title, its decoration slots with their hammers, its cat
// places and its reward. Until the floor is opened a veil covers it, with a lock and the bar of
// stars toward it. A floor opens once the stars shown on its bar reach its requirement; stars are
// never spent, and a floor opened once stays open.
class BuildingFloor : public BuildingComponent {
 public:
  using OnUnlocked = std::function<void(BuildingFloor&)>;
  using DecorationTemplate = std::function<DecorationSlot&(Node& holder)>;
  using CharacterTemplate = std::function<CharacterSlot&(Node& holder)>;
  using IconTemplate = std::function<BuildingIcon&(Node& holder)>;

  // Real seconds before the stars count up, and game seconds that they take.
  static constexpr float kProgressDelaySeconds = 0.2f;
  static constexpr float kProgressSeconds = 1.5f;

  struct Parts {
    services::LocalizedText& title;
    Node& decorationSlotsHolder;
    Node& characterSlotsHolder;
    Node& iconsHolder;
    SpriteView& floorImage;
    SpriteView& wallImage;
    SpriteView& floorBotImage;
    SpriteView& topPillar;
    // Covers the floor until it is opened. Its tap tries to open it.
    core::ButtonExtended& lockedOverlay;
    Label& textRequiredStars;
    Label& textLastStarNumber;
    services::LocalizedText& textButton;
    Node& iconLocked;
    Node& notificationButton;
    // The rosette of the room that the floor gives, shown even while it is locked.
    core::ButtonExtended& iconBuildingReward;
    SpriteView& rewardImage;
    Node& notificationReward;
    // What stands in the finished room's place while it is not built; none here.
    Node* rewardObject = nullptr;
    ProgressBarRequiredStar& barProgress;
    // Names the floor below, while it is not finished.
    services::LocalizedStringKey& lockMessage;
    AudioClip sfxUnlockFloor;
  };

  BuildingFloor(meta::TowerData& tower, Parts parts)
      : BuildingComponent(tower), parts_(std::move(parts)) {}

  void Init(meta::FloorData& floorData, const CharacterTemplate& characterTemplate,
            const DecorationTemplate& decorationTemplate, const IconTemplate& buildIconTemplate);

  // Stars came toward this floor since the last visit, and it is not open yet.
  bool HasNewStars() const;
  // Counts the new stars up on the bar, and opens the floor when they reach its requirement.
  void ShowProgressEffect(std::function<void()> callback);
  void FinishFloor();
  void BecomeAvailable();
  void ActiveNotificationReward();
  void ClearNotificationReward();
  void OnClickReward();
  void OnClickUnlockRoom();
  void UnlockFloor();

  DecorationSlot* GetFirstDecorationSlot() const;
  CharacterSlot* GetFirstCharacterSlot() const;

  const std::string& Id() const { return id; }
  meta::FloorData& Data() const { return *data; }
  unsigned StarRequired() const { return starRequired; }
  const std::vector<Ref<DecorationSlot>>& DecorationSlots() const { return decorationSlots; }
  const std::vector<Ref<CharacterSlot>>& CharacterSlots() const { return characterSlots; }
  // Where the room stands: the floor line, which the building screen brings into view.
  Node& FloorImage() const { return parts_.floorImage.GetNode(); }
  Node& RewardIcon() const { return parts_.iconBuildingReward.GetNode(); }
  bool IsLocked() const { return parts_.lockedOverlay.GetNode().IsActiveSelf(); }
  // The rosette's dot: the room can be claimed.
  bool IsRewardWaiting() const { return parts_.notificationReward.IsActiveSelf(); }
  const std::string& LastStarText() const { return parts_.textLastStarNumber.Text(); }
  float BarProgress() const { return parts_.barProgress.Progress(); }

  OnUnlocked onUnlocked;

 private:
  void OnActivate() override;

  void SetData(meta::FloorData& floorData);
  void GenerateDecorations(const DecorationTemplate& decorationTemplate,
                           const IconTemplate& buildIconTemplate);
  void GenerateCharacter(const CharacterTemplate& characterTemplate);
  void GenerateReward();
  void UpdateOverlay();
  void ShowLock(bool isLocked);
  void ResetProgressBar();
  void SetProgressBar(int stars);
  void UpdateLastStar(int stars);
  void SetTextLockedMessage(bool isShow);
  void UpdateProgress(int lastStars, std::function<void()> callback);
  void ShowNextDecorationByDependency(const std::string& slotId);
  bool HasDecorationSlot(const std::string& slotId) const;
  bool HasCharacterSlot(const std::string& slotId) const;
  bool IsOpened() const;

  Parts parts_;
  std::string id;
  unsigned starRequired = 0;
  meta::FloorData* data = nullptr;
  std::vector<Ref<DecorationSlot>> decorationSlots;
  std::vector<Ref<CharacterSlot>> characterSlots;
  // The count that the bar's label shows while the stars count up.
  int shownStars_ = 0;
};

}  // namespace purrlo::screens
