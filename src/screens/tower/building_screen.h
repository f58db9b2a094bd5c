#pragma once

#include <functional>
#include <vector>

#include "core/popups/back_press_handler.h"
#include "core/records/song_info.h"
#include "core/tutorial/tutorial_steps.h"
#include "core/ui/animated_ui.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/ref.h"
#include "engine/ui/scroll_view.h"
#include "screens/tower/building_host.h"
#include "screens/tower/building_tower.h"
#include "screens/tower/character_select_panel.h"
#include "screens/tower/decoration_panel.h"
#include "screens/tower/reward_panel.h"

namespace purrlo::screens {

class BuildingSlot;

// The building scene's controller: it scrolls the tower, brings a floor into view, opens the
// panel for a tapped slot or reward, counts up the stars of the floors that earned some since the
// last visit, records a floor's completion, runs the first visit's introduction, and goes back to
// the main scene.
class BuildingScreen : public BuildingHost, public core::IBackPressListener {
 public:
  using Callback = std::function<void()>;

  // Real seconds: the click guard after a slot's tap, the wait before the finish sound.
  static constexpr float kSlotClickGuardSeconds = 0.5f;
  static constexpr float kFinishSoundDelaySeconds = 0.1f;
  // Seconds of the focus's scroll, and of the way back after the reward panel.
  static constexpr float kFocusSeconds = 0.2f;
  static constexpr float kRevertSeconds = 0.1f;

  struct Parts {
    BuildingTower& tower;
    ScrollView& scrollRect;
    DecorationPanel& decorationPanel;
    RewardPanel& rewardPanel;
    CharacterSelectPanel& characterSelectPanel;
    // Their heights on the canvas bound the band in which a focused floor must lie.
    Node& focusPointMax;
    Node& focusPointMin;
    // How far the view may run past the foot of the tower.
    Node& bottomLimitRect;
    // The top bar and its buttons.
    std::vector<core::AnimatedUI*> animatedUIs;
    AudioClip sfxFinishFloor;
  };

  explicit BuildingScreen(Parts parts) : parts_(std::move(parts)) {}

  // Null before the building scene's screen is made, and after it is gone.
  static BuildingScreen* Instance() {
    return static_cast<BuildingScreen*>(BuildingHost::Instance());
  }

  void OnSlotClick(BuildingSlot& slot) override;
  void ShowDecorationPanel(DecorationSlot* slot);
  void ShowCharacterPanel(CharacterSlot* slot);
  void ShowRewardDialog(BuildingFloor& floor) override;
  void HideAllPanels() override;
  void HideCharacterPanel();
  void HideDecorationPanelWithoutCallback() override;
  void SetInteractable(bool enabled) override;
  bool CheckOnFinishRoom(meta::FloorData* data) override;
  void FocusFloor(BuildingFloor& floor, Callback onComplete);
  void ShowTutorial(core::TutorialID id, BuildingFloor& floor);
  bool IsFinishTutorial(bool show);
  void ShowTutorialEnding();
  void OnBack();
  bool OnBackPress() override;

  bool IsInteractable() const { return isInteractable; }
  bool IsShowingTutorial() const { return isShowingTutorial; }
  BuildingTower& Tower() const { return parts_.tower; }
  ScrollView& ScrollRect() const { return parts_.scrollRect; }
  DecorationPanel& Decorations() const { return parts_.decorationPanel; }
  CharacterSelectPanel& Cats() const { return parts_.characterSelectPanel; }
  RewardPanel& Reward() const { return parts_.rewardPanel; }

  meta::TowerData* GetTowerData() const override { return &parts_.tower.Data(); }
  BuildingFloor* GetFloorViewById(const std::string& id) const override {
    return parts_.tower.GetFloorViewById(id);
  }
  BuildingFloor* GetNextFloorView(const std::string& currentFloorId) const override {
    return parts_.tower.GetNextFloorView(currentFloorId);
  }
  void HideAllHighLight() const override { parts_.tower.HideAllHighLight(); }

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnStart() override;
  void OnLateFrame() override;

  void UpdateScrollSize();
  void OnFloorGenerated();
  void FocusOnSlot(Node& target, Callback onComplete);
  void RevertScrollPosition(float scrolled);
  void AllowScrolling(bool allowed);
  void OnBuildingSlotFirstUnlocked(BuildingSlot& slot);
  void OnSetDecorOrCharacterFinishRoom(BuildingFloor& floor);
  void OnDeepLinkSong(const core::SongInfo& song);

  // Where a visit shows the tower first.
  void BeginAtTheFoot();
  // The introduction's steps.
  void IntroduceDecoration(BuildingFloor& floor);
  void IntroduceCharacterSlots(BuildingFloor& floor);
  void IntroduceSelectCharacter();
  void IntroduceSelectDecoration();
  void IntroduceBuildingReward(BuildingFloor& floor);
  // Resumes an introduction that an earlier visit broke off, when no stars are counting up.
  void ResumeTutorial();

  Parts parts_;
  bool slotClicked = false;
  bool isShowingTutorial = false;
  bool isInteractable = true;
  float scrollRange = 0;
  float bottomLimit = 0;
  bool isLeaving_ = false;
};

}  // namespace purrlo::screens
