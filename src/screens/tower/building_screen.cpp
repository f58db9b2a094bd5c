/*
 * Runs the tower scene from the moment the tower reports its floors laid out: it measures the
 * scroll view, settles near the first floor, plays the star effects, then frees the screen or
 * resumes the introduction. A slot's tap passes a chain of tutorial checks, then its floor is
 * scrolled into the focus band and its panel opens. Two switches hold input back: isInteractable,
 * and isScrollable on the scroll view, which a focus turns off and which comes back through a
 * callback handed to a panel or through SetInteractable. The introduction's own steps run from the
 * building queue and call back into the same focus and panel methods.
 */
#include "screens/tower/building_screen.h"

#include <algorithm>

#include "catalogue/song_manager.h"
#include "core/game_system.h"
#include "core/popups/load_behind_loading.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "core/states/states_manager.h"
#include "engine/motion/tweening.h"
#include "meta/tower/building_manager.h"
#include "screens/tower/character_slot.h"
#include "screens/tower/decoration_slot.h"
#include "screens/tower/focus_band.h"
#include "screens/tutorial/tutorial_ui.h"
#include "services/analytics/analytics_manager.h"
#include "services/links/deep_link_manager.h"

namespace purrlo::screens {
namespace {

using core::TutorialID;
using core::TutorialSteps;
using meta::BuildingManager;
using services::AnalyticsManager;

bool IsPassed(TutorialID id) {
  return TutorialSteps::IsTutorialPassed(id);
}

}  // namespace

void BuildingScreen::OnCreate() {
  Register();
  // The parts are put in their disappeared state here, before OnStart asks each of them to appear.
  for (core::AnimatedUI* part : parts_.animatedUIs) part->SetDisappear();
}

void BuildingScreen::OnActivate() {
  // The tower raises this event two frames after it has generated its floors, so the handler can
  // measure sizes that are already set.
  Follow(BuildingTower::OnFloorGenerated, [this] { OnFloorGenerated(); });
  Follow(BuildingSlot::OnBuildingSlotFirstUnlock,
         [this](BuildingSlot& slot) { OnBuildingSlotFirstUnlocked(slot); });
  Follow(DecorationSlot::OnDecorationFinishRoom,
         [this](BuildingFloor& floor) { OnSetDecorOrCharacterFinishRoom(floor); });
  Follow(CharacterSlot::onCharacterFinishRoom,
         [this](BuildingFloor& floor) { OnSetDecorOrCharacterFinishRoom(floor); });
  Follow(services::DeepLinkManager::onDeepLinkSong,
         [this](const core::SongInfo& song) { OnDeepLinkSong(song); });
  core::BackPressHandler::AddListener(*this, Lifetime(*this));
  // While either selection step is still open the flag starts false, and OnFloorGenerated or a
  // slot's first unlock turns it on later. Only the flag is set here; the panels and the scroll
  // view change through SetInteractable.
  isInteractable = IsPassed(TutorialID::SelectCharacter) && IsPassed(TutorialID::SelectDecoration);
}

void BuildingScreen::OnDeactivate() {
  core::BackPressHandler::RemoveListener(*this);
  // The overlay serves every scene and must not outlive this one's introduction.
  if (TutorialUI::IsActive()) TutorialUI::Instance()->Hide();
  // A step's callback holds a pointer to this screen, and several Introduce methods return early
  // while their field in the manager is set, so steps left over from this visit would stand in the
  // way of the next one's.
  if (BuildingManager* manager = BuildingManager::Instance()) manager->ForgetIntroductionSteps();
}

void BuildingScreen::OnStart() {
  HideAllPanels();
  for (core::AnimatedUI* part : parts_.animatedUIs) part->Appear();
}

void BuildingScreen::UpdateScrollSize() {
  ScrollView& scroll = parts_.scrollRect;
  // Content height less view height: a tower of 3000 in a view of 1800 gives 1200. A tower that
  // fits its view gives zero or less, and OnLateFrame then leaves the position alone.
  scrollRange = scroll.Content().Rect().Size().y - scroll.GetNode().Rect().Size().y;
  bottomLimit = parts_.bottomLimitRect.Rect().Size().y;
}

// The view may run past the foot of the tower by the bottom limit, and no further.
void BuildingScreen::OnLateFrame() {
  if (scrollRange <= 0) return;
  ScrollView& scroll = parts_.scrollRect;
  const float deepest = scroll.Range() + bottomLimit;
  // With a range of 1200 and a bottom limit of 150, a position of 1400 is put back to 1350. Only
  // the foot is held here.
  if (scroll.Scrolled() > deepest) scroll.SetScrolled(deepest);
}

void BuildingScreen::OnFloorGenerated() {
  core::GameSystem::Log("InitTutorial on Floor generated", core::LogLevel::Error);
  UpdateScrollSize();
  BeginAtTheFoot();
  // False asks for the state without showing a step. The answer is taken once, before the effects
  // run, and the callbacks below use this copy.
  const bool finished = IsFinishTutorial(false);
  bool isFocused = false;
  for (const Ref<BuildingFloor>& floor : parts_.tower.GetFloors()) {
    if (!floor || !floor->HasNewStars()) continue;
    // Only the first floor with new stars is focused and carries the continuation. The others
    // count up at once without a callback, so what follows the effects happens a single time.
    if (isFocused) {
      floor->ShowProgressEffect(nullptr);
      continue;
    }
    isFocused = true;
    // Input stays off while the view moves and the stars count up. The last two branches below
    // turn it on again; the decoration branch leaves that to OnBuildingSlotFirstUnlocked, once
    // both slot steps are passed.
    SetInteractable(false);
    BuildingFloor& first = *floor;
    FocusFloor(first, [this, &first, finished] {
      first.ShowProgressEffect([this, &first, finished] {
        if (!IsPassed(TutorialID::SelectDecoration) && first.Id() == "F01") {
          ShowTutorial(TutorialID::DecorationSlot, first);
        } else if (finished) {
          SetInteractable(true);
        } else {
          ResumeTutorial();
        }
      });
    });
  }
  // With the introduction finished and no stars to show there is nothing to release, since
  // OnActivate has already left the screen interactable.
  if (!isFocused && !finished) ResumeTutorial();
}

// At the foot of the tower, or as near it as keeps the first floor's top below the title bar,
// which a banner brings lower.
void BuildingScreen::BeginAtTheFoot() {
  ScrollView& scroll = parts_.scrollRect;
  scroll.SetScrolled(scroll.Range());
  const BuildingFloor* first = parts_.tower.GetFirstFloorView();
  if (first == nullptr) return;
  // Negative when the first floor's image lies above the upper focus point: a point at 600 and an
  // image at 650 give -50, and the view is moved by that much. The limit passed is the plain
  // range, without the extra bottom limit that a focus allows.
  const float below =
      parts_.focusPointMax.WorldPosition().y - first->FloorImage().WorldPosition().y;
  if (below < 0) scroll.SetScrolled(ScrolledBy(scroll, below, scroll.Range()));
}

// An introduction broken off in an earlier visit, with no stars to count up: it starts again at
// its slot step, and this time the player may also leave. Where it cannot start, the screen is
// simply usable.
void BuildingScreen::ResumeTutorial() {
  SetInteractable(true);
  const BuildingFloor* first = parts_.tower.GetFirstFloorView();
  if (first == nullptr || !BuildingManager::CheckFloorUnlockedAndNotOpened(first->Id())) return;
  // Called for its effect, not its result: it queues the decoration step, or the cat step if a
  // decoration has already been chosen.
  IsFinishTutorial(true);
}

void BuildingScreen::FocusFloor(BuildingFloor& floor, Callback onComplete) {
  FocusOnSlot(floor.FloorImage(), std::move(onComplete));
}

// Closes open panels, then scrolls just far enough to bring the target into the band. Scrolling by
// hand stays locked when the move is over, so a caller must see to its release, as the panel
// callbacks and SetInteractable do.
void BuildingScreen::FocusOnSlot(Node& target, Callback onComplete) {
  if (parts_.decorationPanel.IsAppeared()) parts_.decorationPanel.SilentHide();
  if (parts_.characterSelectPanel.IsAppeared()) parts_.characterSelectPanel.SilentHide();
  // A reward still open would cover the panel that a slot's tap opens beneath it; the view goes to
  // the new floor rather than back to where the reward found it.
  if (parts_.rewardPanel.IsAppeared()) parts_.rewardPanel.SilentHide();
  const float delta = FocusDelta(target, parts_.focusPointMax, parts_.focusPointMin);
  // Nothing to move: the callback runs before this method returns, and the scroll lock is not
  // taken. Callers must not count on a delay.
  if (delta == 0) {
    if (onComplete) onComplete();
    return;
  }
  AllowScrolling(false);
  ScrollView& scroll = parts_.scrollRect;
  ScrollByPixels(scroll, delta, scroll.Range() + bottomLimit, kFocusSeconds, std::move(onComplete));
}

void BuildingScreen::RevertScrollPosition(float scrolled) {
  parts_.scrollRect.ScrollTo(scrolled, kRevertSeconds, Ease::OutQuad,
                             [this] { AllowScrolling(true); });
}

void BuildingScreen::AllowScrolling(bool allowed) {
  parts_.scrollRect.isScrollable = allowed;
}

// Lets a tap through according to how far the introduction has come. At first every tap is dropped
// while the screen is not interactable; once the decoration slot step is passed, decorations
// answer, but a locked cat place waits for the character selection. Between the two selections it
// is the decorations that are dropped.
void BuildingScreen::OnSlotClick(BuildingSlot& slot) {
  if (slotClicked) return;
  if (!isInteractable && !IsPassed(TutorialID::DecorationSlot)) return;
  auto* place = dynamic_cast<CharacterSlot*>(&slot);
  auto* decoration = dynamic_cast<DecorationSlot*>(&slot);
  if (place != nullptr && !place->IsUnlocked() && !IsPassed(TutorialID::SelectCharacter)) return;
  // The cats' part of the introduction is running.
  if (decoration != nullptr && IsPassed(TutorialID::SelectDecoration) &&
      !IsPassed(TutorialID::SelectCharacter)) {
    return;
  }
  // Set only after the checks, so a refused tap does not start the guard. An accepted one blocks
  // further slot taps for half a real second, which keeps a double tap from opening a panel twice.
  slotClicked = true;
  tween::After(*this, kSlotClickGuardSeconds, [this] { slotClicked = false; }).RealTime();
  BuildingManager* manager = BuildingManager::Instance();
  const meta::FloorData* floor = slot.GetFloorData();
  const std::string room = floor != nullptr ? floor->title : "";
  if (place != nullptr) {
    if (manager != nullptr) manager->FinishIntroduceCharacterSlots();
    ShowCharacterPanel(place);
    AnalyticsManager::LogBuildingCharacterClick(room, slot.Id());
  } else if (decoration != nullptr) {
    // Must come before the panel is asked for, because ShowDecorationPanel returns at once until
    // the decoration slot step is passed.
    if (manager != nullptr) manager->FinishIntroduceDecoration();
    ShowDecorationPanel(decoration);
    AnalyticsManager::LogBuildingFurnitureClick(room, slot.Id());
  }
}

void BuildingScreen::ShowDecorationPanel(DecorationSlot* slot) {
  if (!IsPassed(TutorialID::DecorationSlot) || slot == nullptr) return;
  BuildingTower& tower = parts_.tower;
  tower.ShowHighlight(*slot);
  const meta::FloorData* data = tower.GetFloorDataByDecorationSlot(*slot);
  BuildingFloor* floor = data != nullptr ? tower.GetFloorViewById(data->id) : nullptr;
  // The focus silently hides any open panel, so it has to run before Show; afterwards it would
  // close the panel just opened. It may also lock scrolling, which the first callback below
  // releases.
  if (floor != nullptr) FocusFloor(*floor, nullptr);
  parts_.decorationPanel.Show(
      *slot, [this] { AllowScrolling(true); },
      [this, floor] {
        if (!IsPassed(TutorialID::SelectDecoration) && floor != nullptr) {
          ShowTutorial(TutorialID::SelectDecoration, *floor);
        }
      });
}

void BuildingScreen::ShowCharacterPanel(CharacterSlot* slot) {
  // The cat panel has a later gate than the decoration panel: a decoration must have been chosen
  // first.
  if (!IsPassed(TutorialID::SelectDecoration) || slot == nullptr) return;
  BuildingTower& tower = parts_.tower;
  const meta::FloorData* data = tower.GetFloorDataByCharacterSlot(*slot);
  BuildingFloor* floor = data != nullptr ? tower.GetFloorViewById(data->id) : nullptr;
  if (floor != nullptr) FocusFloor(*floor, nullptr);
  parts_.characterSelectPanel.Show(
      *slot, [this] { AllowScrolling(true); },
      [this, floor] {
        if (!IsPassed(TutorialID::SelectCharacter) && floor != nullptr) {
          ShowTutorial(TutorialID::SelectCharacter, *floor);
        }
      });
}

void BuildingScreen::ShowRewardDialog(BuildingFloor& floor) {
  // Read before the panel opens, so the callback returns the view to where the player left it,
  // whatever has scrolled it since.
  const float scrolled = parts_.scrollRect.Scrolled();
  parts_.rewardPanel.Show(floor.Data(), [this, scrolled] { RevertScrollPosition(scrolled); });
}

void BuildingScreen::HideAllPanels() {
  if (parts_.decorationPanel.IsAppeared()) parts_.decorationPanel.HidePanel();
  if (parts_.characterSelectPanel.IsAppeared()) parts_.characterSelectPanel.Hide();
  if (parts_.rewardPanel.IsAppeared()) parts_.rewardPanel.Hide();
}

void BuildingScreen::HideCharacterPanel() {
  if (parts_.characterSelectPanel.IsAppeared()) parts_.characterSelectPanel.Hide();
}

void BuildingScreen::HideDecorationPanelWithoutCallback() {
  parts_.decorationPanel.SilentHide();
}

// Moves the flag, the scroll view and both selection panels together. Turning it on therefore also
// ends a scroll lock that a focus left behind.
void BuildingScreen::SetInteractable(bool enabled) {
  isInteractable = enabled;
  AllowScrolling(enabled);
  parts_.decorationPanel.SetIsInteractable(enabled);
  parts_.characterSelectPanel.SetIsInteractable(enabled);
}

// True only when the room is complete by its data but not yet marked so in the store, where 1
// means finished. A room already marked returns false, and so gives no second log entry or sound.
bool BuildingScreen::CheckOnFinishRoom(meta::FloorData* data) {
  if (data == nullptr || BuildingManager::IsFinishFloorByID(data->id) == 1 ||
      !BuildingManager::IsFinishFloor(*data)) {
    return false;
  }
  AnalyticsManager::LogBuildingRoomFinish(data->title);
  if (BuildingFloor* floor = parts_.tower.GetFloorViewById(data->id)) floor->FinishFloor();
  tween::After(*this, kFinishSoundDelaySeconds, [this] {
    core::SoundManager::PlaySound(parts_.sfxFinishFloor);
  }).RealTime();
  return true;
}

void BuildingScreen::OnSetDecorOrCharacterFinishRoom(BuildingFloor& floor) {
  floor.ActiveNotificationReward();
}

void BuildingScreen::OnDeepLinkSong(const core::SongInfo& song) {
  const core::StatesManager* states = core::StatesManager::Instance();
  if (states == nullptr || states->GAMESTATE() != core::GameState::Building) return;
  // The song is made current before leaving, so the main scene finds it already chosen. A link
  // that arrives in any other game state is ignored.
  catalogue::SongManager::SetCurrentSong(catalogue::SongManager::GetSongById(song.id));
  OnBack();
}

void BuildingScreen::ShowTutorialEnding() {
  core::PopupManager::ShowTutorialEnding();
}

void BuildingScreen::OnBack() {
  // Leaving is refused while input is off, while an introduction step waits for its overlay, and
  // once a load has begun. The back key and song links come through here too and meet the same
  // checks.
  if (!isInteractable || isShowingTutorial || isLeaving_) return;
  // A second tap would load the main scene again over the first load.
  isLeaving_ = true;
  core::SoundManager::PlayClickSfx();
  if (TutorialUI::IsActive()) TutorialUI::Instance()->Hide();
  core::LoadSceneBehindLoading(core::SceneName::Main, core::SceneName::Main,
                               [] { BuildingManager::SetLastStar(-1); });
}

bool BuildingScreen::OnBackPress() {
  OnBack();
  return false;
}

}  // namespace purrlo::screens
