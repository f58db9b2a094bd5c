// The home menu of the main canvas: which buttons a player has earned, what each does, the
// introductions of new features, and the daily-reward and new-songs steps of the home queue.

#include "catalogue/scores_manager.h"
#include "catalogue/song_manager.h"
#include "core/badges/notification_count.h"
#include "core/controls/button_base.h"
#include "core/controls/button_manager.h"
#include "core/game_system.h"
#include "core/popups/load_behind_loading.h"
#include "core/popups/popup_manager.h"
#include "core/queues/queue_manager.h"
#include "core/settings/setting_manager.h"
#include "core/states/states_manager.h"
#include "engine/desktop/file_picker.h"
#include "engine/scene/scenes.h"
#include "gameplay/lives/booster_extra_hearts.h"
#include "meta/daily_reward/daily_reward_manager.h"
#include "meta/tower/building_manager.h"
#include "screens/home/booster_extra_hearts_ui.h"
#include "screens/home/canvas_menu_gameplay.h"
#include "screens/tutorial/guide_ui.h"
#include "screens/tutorial/tutorial_ui.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/track_counter.h"

namespace purrlo::screens {

using core::ButtonID;
using core::GameSystem;
using core::QueueAction;
using core::SettingManager;
using core::SettingName;
using core::StatesManager;
using core::TutorialID;
using services::AnalyticsManager;
using services::ButtonShowFeature;
using services::SongEvent;
using services::TrackCounter;
using enum core::GameState;

namespace {

// Callers here test the result for null before they use it.
StatesManager* States() {
  return StatesManager::Instance();
}

int Count(SongEvent event) {
  return TrackCounter::GetCounter(event);
}

// The stars that open the tower's first floor; none while there is no tower.
bool HasStarsForBuilding() {
  meta::BuildingManager* building = meta::BuildingManager::Instance();
  const meta::FloorData* floor = building != nullptr ? building->GetFirstFloorData() : nullptr;
  // Null stands for two cases, no building manager and no first floor data, and either one keeps
  // the building button off.
  if (floor == nullptr) return false;
  // Reaching the number exactly is enough: with 10 required, a total of 10 opens the floor and 9
  // does not.
  return catalogue::ScoresManager::GetTotalStar() >= static_cast<int>(floor->requiredStar);
}

// A step that finds the queue empty starts inside the call, so its field holds it by then: the
// step's start may finish it and clear the field.
void Queue(std::shared_ptr<QueueAction>& field, std::string name, QueueAction::Callback onStart) {
  field = std::make_shared<QueueAction>(std::move(name), std::move(onStart));
  core::QueueManager::AddActionToQueue(field, true);
}

// Enabled, and standing in the menu, exactly when it is offered.
void OfferOnlyIf(core::AnimatedUI& element, bool isOffered) {
  element.SetEnabled(isOffered);
  // The parent is switched along with the button, so a button that is not offered takes its whole
  // place out of the menu.
  if (Node* parent = element.GetNode().Parent()) parent->SetActive(isOffered);
}

}  // namespace

bool CanvasMenuGameplay::HasBuilding() const {
  // Without the scene there is nothing for OnBuildingClick to load, so ShowMenuUI leaves the
  // button off whatever the player has earned.
  return Scenes::IsRegistered(kBuildingScene);
}

bool CanvasMenuGameplay::HasDailyReward() const {
  return core::PopupManager::HasDailyReward();
}

// The buttons that progress has earned.
void CanvasMenuGameplay::ShowMenuUI() {
  // Song results are the measure of progress here: at 0 neither button is on, at 1 the songs
  // button is, and at 2 the skins button joins it. Each also needs its screen to have been
  // brought.
  const int results = Count(SongEvent::song_result);
  const MenuButtons& menu = parts_.menu;
  menu.songButton.SetEnabled(results > 0 && parts_.screens.songs != nullptr);
  menu.skinButton.SetEnabled(results > 1 && parts_.screens.shop != nullptr);

  const bool skinsPassed = TutorialUI::IsTutorialPassed(TutorialID::Skins);
  // OnUIAppeared stores the result count at which skins were introduced, and the tower waits for a
  // later one: with skins introduced at 2 results, the building button can come at 3. That keeps
  // the two introductions out of the same visit to the menu.
  const bool hasBuilding = HasBuilding() && results > Count(SongEvent::song_introduce_skin) &&
                           HasStarsForBuilding() && skinsPassed;
  menu.buildingButton.SetEnabled(hasBuilding);
  if (Node* parent = menu.buildingButton.GetNode().Parent()) parent->SetActive(hasBuilding);

  // The pop-up's presence is tested first, so the reward manager is not asked when there is
  // nothing to show. The reward also waits until the skins tutorial has been passed.
  const bool hasReward =
      HasDailyReward() && meta::DailyRewardManager::CheckDailyRewardAvailability() && skinsPassed;
  menu.dailyRewardButton.SetEnabled(hasReward);
  if (Node* parent = menu.dailyRewardButton.GetNode().Parent()) parent->SetActive(hasReward);
  // This may queue the pop-up, and a step that finds the queue empty starts within the call,
  // before the elements below appear.
  if (hasReward && meta::DailyRewardManager::CheckTodayShow()) {
    CheckShowDailyRewardAutomatically();
  }

  // The offers on the right stack from the foot up: one that is off leaves no gap.
  menu.themeButton.SetEnabled(false);
  if (Node* parent = menu.themeButton.GetNode().Parent()) parent->SetActive(false);
  // The booster is offered from the first failed song on, and stays on offer as long as that
  // counter is above 0.
  const bool hasBooster = Count(SongEvent::song_fail) > 0;
  menu.boosterExtraHeartsButton.SetEnabled(hasBooster);
  if (Node* parent = menu.boosterExtraHeartsButton.GetNode().Parent()) {
    parent->SetActive(hasBooster);
  }
  parts_.boosterExtraHeartsUI.SetStateAnimator();

  const bool isAdmin = SettingManager::GetBool(SettingName::AdminMode);
  // Admin mode alone is not enough: a screen that was not brought leaves its button out, slot and
  // all.
  OfferOnlyIf(menu.adminThemeButton, isAdmin && parts_.screens.theme != nullptr);
  OfferOnlyIf(menu.adminSkinButton, isAdmin && parts_.screens.skins != nullptr);
  // The enabled flags above must be set before this, as OnUIAppeared reads them to decide whether
  // a button's feature is to be introduced.
  for (core::AnimatedUI* element : parts_.mainMenuUI) element->Appear();
  // The menu's badges were put away with it, and missed the recount on entering Home.
  core::NotificationCount::UpdateAll();
}

void CanvasMenuGameplay::OnButtonClicked(ButtonID id) {
  switch (id) {
    case ButtonID::Settings:
      OnSettingsClick();
      break;
    case ButtonID::Songs:
      OnSongsClick();
      break;
    case ButtonID::DailyReward:
      OnDailyRewardClick();
      break;
    case ButtonID::SelectSkins:
      OnSkinsClick();
      break;
    case ButtonID::BoosterExtraHearts:
      OnExtraHeartsClick();
      break;
    case ButtonID::Building:
      OnBuildingClick();
      break;
    case ButtonID::Theme:
      OnThemeClick();
      break;
    // Ids without an action in this menu are ignored.
    default:
      break;
  }
}

// The first appearance of a button introduces its feature.
void CanvasMenuGameplay::OnUIAppeared(core::AnimatedUI& element) {
  const core::ButtonBase* button = element.GetNode().Get<core::ButtonBase>();
  // Elements of the menu that are not buttons have nothing to introduce.
  if (button == nullptr) return;
  const MenuButtons& menu = parts_.menu;
  Node& target = element.GetNode();
  const int results = Count(SongEvent::song_result);
  switch (button->Id()) {
    case ButtonID::Songs:
      // A passed tutorial ends the introductions for good, and a button that is not enabled has
      // not been earned yet.
      if (TutorialUI::IsTutorialPassed(TutorialID::Songs) || !menu.songButton.IsEnabled()) return;
      TrackCounter::SetCounter(SongEvent::song_introduce_song, results);
      IntroduceSongs(target);
      break;
    case ButtonID::Building:
      if (TutorialUI::IsTutorialPassed(TutorialID::Building) || !menu.buildingButton.IsEnabled())
        return;
      if (!HasStarsForBuilding()) return;
      TrackCounter::SetCounter(SongEvent::song_introduce_building, results);
      IntroduceBuilding(target);
      break;
    case ButtonID::SelectSkins:
      if (TutorialUI::IsTutorialPassed(TutorialID::Skins) || !menu.skinButton.IsEnabled()) return;
      // The count is stored again at each appearance until the tutorial is passed, even when the
      // step is already queued. ShowMenuUI compares it with the results to hold back the building
      // button, so a player who passes the tutorial at 4 results sees the tower from 5 at the
      // earliest.
      TrackCounter::SetCounter(SongEvent::song_introduce_skin, results);
      IntroduceSkins(target);
      break;
    default:
      break;
  }
}

// The introductions.

namespace {

// Each introduction, as its step shows it: the overlay's message, where the message stands from
// the button, how dark the cover is, and the feature reported as shown.
struct Introduction {
  const char* stepName;
  TutorialID id;
  const char* messageKey;
  MessagePosition position;
  // A higher value hides more of the menu behind the message.
  float coverAlpha;
  ButtonShowFeature feature;
};

constexpr Introduction kSkins{"IntroduceSkins",
                              TutorialID::Skins,
                              "tutorial_skins",
                              MessagePosition::ScreenCenter,
                              0.7f,
                              ButtonShowFeature::shop};
constexpr Introduction kSongs{"IntroduceSongs",
                              TutorialID::Songs,
                              "tutorial_songs",
                              MessagePosition::TopLeft,
                              0.7f,
                              ButtonShowFeature::song_list};
constexpr Introduction kBuilding{"IntroduceBuilding",
                                 TutorialID::Building,
                                 "tutorial_building",
                                 MessagePosition::BottomRight,
                                 0.5f,
                                 ButtonShowFeature::building};

// Queues the step once: when its turn comes, the overlay points at the button.
void Introduce(std::shared_ptr<QueueAction>& step, const Introduction& introduction, Node& target,
               std::function<void()> onTap) {
  // A step in the field is still waiting or running, so a button that appears again does not queue
  // a second one. The FinishIntroduce methods clear the field once the step is finished.
  if (step != nullptr) return;
  // The step may wait behind others, and the button can be gone by its turn; the reference is
  // tested then, before it is used.
  Ref<Node> button = target;
  // The callback holds its own copies of what it needs, since it can run long after this call has
  // returned. It only starts the step: finishing is left to the feature that the tap opens.
  Queue(step, introduction.stepName, [introduction, button, onTap = std::move(onTap)] {
    if (TutorialUI* overlay = TutorialUI::Instance(); overlay != nullptr && button) {
      overlay->Show(introduction.id, *button, onTap, introduction.messageKey, introduction.position,
                    introduction.coverAlpha);
    }
    AnalyticsManager::LogButtonShow(introduction.feature);
  });
}

}  // namespace

void CanvasMenuGameplay::IntroduceSkins(Node& target) {
  // A tap on the overlay takes the same path as a tap on the button itself, so both change the
  // state under the same conditions.
  Introduce(introduceSkin, kSkins, target, [this] { OnSkinsClick(); });
}

void CanvasMenuGameplay::IntroduceSongs(Node& target) {
  Introduce(introduceSongs, kSongs, target, [this] { OnSongsClick(); });
}

void CanvasMenuGameplay::IntroduceBuilding(Node& target) {
  Introduce(introduceBuilding, kBuilding, target, [this] { OnBuildingClick(); });
}

// Finishes a step only if its turn has come. A null step or one still waiting in the queue is left
// as it is and gives false, which tells the caller to keep its field.
bool CanvasMenuGameplay::FinishQueueAction(const std::shared_ptr<QueueAction>& action) {
  if (action == nullptr || !action->IsStarted()) return false;
  action->OnFinish();
  return true;
}

void CanvasMenuGameplay::FinishIntroduceSkins() {
  // The field is cleared after OnFinish has returned, so it keeps the step alive through the call.
  // A waiting step stays in the field, where it keeps Introduce from queueing another.
  if (FinishQueueAction(introduceSkin)) introduceSkin = nullptr;
}

void CanvasMenuGameplay::FinishIntroduceSongs() {
  if (FinishQueueAction(introduceSongs)) introduceSongs = nullptr;
}

void CanvasMenuGameplay::FinishIntroduceBuilding() {
  if (FinishQueueAction(introduceBuilding)) introduceBuilding = nullptr;
}

// The buttons' actions.

void CanvasMenuGameplay::OnSettingsClick() {
  StatesManager* states = States();
  // The order matters: the screen is looked for before the state is changed, so the game does not
  // enter Settings with no screen to open. A refused change leaves the menu as it was.
  if (states == nullptr || !parts_.screens.settings || !states->ChangeToSettings()) return;
  parts_.screens.settings({});
  HideMenuUI();
}

void CanvasMenuGameplay::OnSongsClick() {
  // Logged before the checks, so a click that the state refuses is counted too.
  AnalyticsManager::LogButtonClick(ButtonID::Songs);
  StatesManager* states = States();
  if (states == nullptr || !parts_.screens.songs || !states->ChangeToSelectSongState()) return;
  // The screen gets the callback that ends the introduction. It does nothing when the player came
  // here without one, as FinishQueueAction then finds no started step.
  parts_.screens.songs([this] { FinishIntroduceSongs(); });
}

void CanvasMenuGameplay::OnSkinsClick() {
  AnalyticsManager::LogButtonClick(ButtonID::Shop);
  StatesManager* states = States();
  // Only the state is changed here. The guide is hidden once the change is accepted, so a refused
  // click leaves it showing.
  if (states == nullptr || !states->ChangeToShop()) return;
  parts_.guideUI.GuideHide();
}

void CanvasMenuGameplay::OnThemeClick() {
  AnalyticsManager::LogButtonClick(ButtonID::Theme);
  StatesManager* states = States();
  // The state's own reaction opens the screen.
  if (states == nullptr || !states->ChangeToTheme()) return;
  parts_.guideUI.GuideHide();
}

void CanvasMenuGameplay::OnBuildingClick() {
  StatesManager* states = States();
  if (states == nullptr || !states->ChangeToBuilding()) return;
  // Logged after the state has changed, so a refused click is not counted, unlike those on songs,
  // skins and theme.
  AnalyticsManager::LogButtonClick(ButtonID::Building);
  // The canvas goes with the scene it leaves, so what finishes the load holds its own step.
  std::shared_ptr<QueueAction> step = introduceBuilding;
  // The callback captures the step and not this canvas, which works because FinishQueueAction
  // needs no object. When there was no introduction the step is null and nothing is finished.
  core::LoadSceneBehindLoading(core::SceneName::Building, core::SceneName::Building,
                               [step] { FinishQueueAction(step); });
  AnalyticsManager::SetAdLocation(services::AdsLocation::building);
}

void CanvasMenuGameplay::OnDailyRewardClick() {
  AnalyticsManager::LogButtonClick(ButtonID::DailyReward);
  core::PopupManager::ShowDailyReward([this] {
    EnableDailyRewardButton();
    // The player may open the reward by hand while the automatic step is waiting; only a started
    // step is finished. The field keeps it, and QueueDailyReward replaces a finished step.
    if (showDailyReward != nullptr && showDailyReward->IsStarted()) showDailyReward->OnFinish();
  });
}

void CanvasMenuGameplay::EnableDailyRewardButton() {
  // Asked afresh once the pop-up reports back, since claiming can change the answer.
  const bool isAvailable = meta::DailyRewardManager::CheckDailyRewardAvailability();
  parts_.menu.dailyRewardButton.SetEnabled(isAvailable);
  if (isAvailable) parts_.menu.dailyRewardButton.Appear();
}

// The extra-hearts booster, for one rewarded video.

void CanvasMenuGameplay::OnExtraHeartsClick() {
  services::AdsManager::ShowRewardVideo(
      services::RewardType::extra_heart, "extra_heart",
      [this](bool isSuccess) {
        // A video that did not succeed gives no hearts and leaves the booster on offer.
        if (!isSuccess) return;
        ActivateExtraHeart();
        parts_.lifeManagerAnimated.Appear();
      },
      0);
  // Counts the tap and not the reward, as it stands outside the video's callback.
  AnalyticsManager::LogHeartClick();
}

void CanvasMenuGameplay::ActivateExtraHeart() {
  GameSystem::Log("Extra heart clicked", _debugLevel);
  if (gameplay::BoosterExtraHearts* booster = gameplay::BoosterExtraHearts::Instance()) {
    booster->ActivateExtraHearts();
  }
  OnExtraHartsActivated();
}

void CanvasMenuGameplay::OnExtraHartsActivated() {
  parts_.boosterExtraHeartsUI.OnExtraHeartsActivated();
  // With the hearts active, the offer has nothing more to give and is put away.
  parts_.boosterExtraHeartsUI.Hide();
}

// The daily reward, shown by itself once a day.

void CanvasMenuGameplay::CheckShowDailyRewardAutomatically() {
  if (!meta::DailyRewardManager::CheckTodayShow()) return;
  const StatesManager* states = States();
  const bool isOnHome =
      states != nullptr && (states->GAMESTATE() == Home || states->GAMESTATE() == ActionPhase);
  // Either condition is enough to go on: the state is Home or ActionPhase, or the current scene is
  // "Main". In "Main" under some other state the step is therefore queued, and StartDailyReward
  // tests the state again when its turn comes.
  if (!isOnHome && Scenes::Current().Name() != "Main") return;
  if (meta::DailyRewardManager::CheckDailyRewardAvailability()) QueueDailyReward();
}

void CanvasMenuGameplay::QueueDailyReward() {
  // One step at a time: a waiting or running one blocks the next, while a finished one left in the
  // field is replaced.
  if (showDailyReward != nullptr && !showDailyReward->IsFinished()) {
    GameSystem::Log("showdailyreward not null and not finished, return", core::LogLevel::Error);
    return;
  }
  Queue(showDailyReward, "ShowDailyReward", [this] { StartDailyReward(); });
}

void CanvasMenuGameplay::StartDailyReward() {
  const StatesManager* states = States();
  const bool isOnHome =
      states != nullptr && (states->GAMESTATE() == Home || states->GAMESTATE() == ActionPhase);
  if (!isOnHome) {
    GameSystem::Log("Show daily reward is null", core::LogLevel::Debug);
    // The state may have moved on while the step waited, so it is ended without a pop-up. Using
    // the field here relies on Queue having filled it before adding the step.
    showDailyReward->ForceFinish();
    showDailyReward = nullptr;
    return;
  }
  core::PopupManager::ShowDailyReward([this] {
    EnableDailyRewardButton();
    // The step stays open until the pop-up reports back, which keeps its turn in the queue for as
    // long as the reward is showing.
    FinishQueueAction(showDailyReward);
    showDailyReward = nullptr;
  });
  AnalyticsManager::LogButtonShow(ButtonShowFeature::daily_reward);
}

// The new-songs pop-up, in admin mode.

void CanvasMenuGameplay::OnCurrencyClick() {
  if (SettingManager::GetBool(SettingName::AdminMode)) QueueNewSongs();
}

void CanvasMenuGameplay::QueueNewSongs() {
  // A step that is waiting or running is enough, so repeated clicks on the currency do not pile up
  // pop-ups.
  if (showNewSongs != nullptr && !showNewSongs->IsFinished()) return;
  Queue(showNewSongs, "ShowNewSongs", [this] { StartNewSongs(); });
}

void CanvasMenuGameplay::StartNewSongs() {
  StatesManager* states = States();
  // The state change comes last, so it is not tried when there is no screen to open. If any of the
  // three fails, the step is ended and its field cleared, ready for the next click.
  if (states == nullptr || !parts_.screens.newSongs || !states->ChangeToNewSongs()) {
    showNewSongs->ForceFinish();
    showNewSongs = nullptr;
    return;
  }
  // Reached only when the pop-up is about to open; a step that was dropped above does not get this
  // far.
  catalogue::SongManager::SetShowNewSongs();
  parts_.screens.newSongs([this] {
    FinishQueueAction(showNewSongs);
    showNewSongs = nullptr;
  });
}

// A song of the player's own: the game's browser, or the system's picker when the setting asks
// for it. A machine without a picker falls back to the game's browser.
void CanvasMenuGameplay::ShowFileBrowser() {
  if (!SettingManager::GetBool(SettingName::NativeFileBrowser)) {
    if (parts_.screens.fileBrowser) parts_.screens.fileBrowser();
    return;
  }
  FilePicker::Open(*this, FileType::Midi, [this](const FilePick& pick) {
    // Other outcomes than a picked file or a missing picker change nothing, so the player simply
    // stays where they were.
    if (pick.outcome == FilePick::Outcome::Picked) {
      catalogue::SongManager::ImportSong(pick.file.string());
    } else if (pick.outcome == FilePick::Outcome::NoPicker && parts_.screens.fileBrowser) {
      parts_.screens.fileBrowser();
    }
  });
}

}  // namespace purrlo::screens
