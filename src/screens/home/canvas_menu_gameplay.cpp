/*
 * Keeps the home and gameplay canvas in step with the game's state. OnGameStateChanged is the
 * centre: it decides when the menu, the HUD, the song name and the booster are on screen, and
 * opens the pause, revive, result and next-song screens. The reactions look at the state before as
 * well, because ActionPhase reached from Home still belongs to the menu, while from elsewhere it
 * brings up the HUD. Pause taps and the back key go the other way, asking StatesManager for a
 * change whose effects come back as an event.
 */
#include "screens/home/canvas_menu_gameplay.h"

#include <algorithm>

#include "catalogue/song_manager.h"
#include "core/controls/button_manager.h"
#include "core/effects/effect_manager.h"
#include "core/popups/popup_manager.h"
#include "core/settings/setting_manager.h"
#include "core/sound/sound_manager.h"
#include "core/states/states_manager.h"
#include "core/ui/canvas_util.h"
#include "engine/motion/tweening.h"
#include "engine/system/application.h"
#include "gameplay/lives/booster_extra_hearts.h"
#include "meta/daily_reward/daily_reward_manager.h"
#include "meta/wallet/currency_manager.h"
#include "notes/song/song_player.h"
#include "notes/spawner/eatable_generator2.h"
#include "screens/home/booster_extra_hearts_ui.h"
#include "screens/hud/gameplay_ui.h"
#include "screens/next_song/next_song_screen.h"
#include "screens/pause/pause_screen.h"
#include "screens/result/result_screen.h"
#include "screens/revive/revive_screen.h"
#include "screens/tutorial/guide_ui.h"
#include "screens/tutorial/tutorial_manager.h"
#include "screens/tutorial/tutorial_ui.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/track_counter.h"
#include "services/links/deep_link_manager.h"
#include "services/rating/rate_manager.h"
#include "services/remote/remote_config.h"

namespace purrlo::screens {

using catalogue::SongManager;
using core::GameState;
using core::GameSystem;
using core::SettingManager;
using core::SettingName;
using core::StatesManager;
using services::AnalyticsManager;
using enum core::GameState;

namespace {

StatesManager* States() {
  return StatesManager::Instance();
}

// A developer's read-out, which a player who left admin mode with it on never meets.
bool IsSongTimeShown() {
  return SettingManager::GetBool(SettingName::AdminMode) &&
         SettingManager::GetBool(SettingName::ShowSongTime);
}

bool IsIn(const std::vector<GameState>& states, GameState state) {
  return std::ranges::find(states, state) != states.end();
}

void Show(core::AnimatedUI& element) {
  element.Appear();
}

void Hide(core::AnimatedUI& element) {
  element.Disappear();
}

void HideAtOnce(core::AnimatedUI& element) {
  element.SetDisappear();
}

}  // namespace

CanvasMenuGameplay::CanvasMenuGameplay(Parts parts)
    : parts_(std::move(parts)),
      pauseSupportedStates{Playing, ActionPhase, Continue, Resume, Restart} {}

float CanvasMenuGameplay::GetCanvasScaleFactor() const {
  core::CanvasUtil* util = GetNode().Get<core::CanvasUtil>();
  return util != nullptr ? util->ScaleFactor() : 1.f;
}

// Creation and subscriptions.

void CanvasMenuGameplay::OnCreate() {
  Register();
  // If the catalogue is not ready yet, the name is filled in by the OnLoadCompleted subscription
  // made in OnActivate.
  if (SongManager::IsInitialized()) UpdateSong();
  if (parts_.songTime != nullptr) parts_.songTime->SetActive(false);
  for (core::AnimatedUI* element : parts_.mainMenuUI) element->SetDisappear();
  parts_.gameplayUI.SetDisappear();
}

void CanvasMenuGameplay::OnActivate() {
  Follow(StatesManager::OnGameStateChanged, [this](GameState state) { OnGameStateChanged(state); });
  Follow(SongManager::OnLoadCompleted, [this] { UpdateSong(); });
  Follow(SongManager::OnSongChanged, [this] { UpdateSong(); });
  // The way home from the tutorial's last screens asks for Home before it ends the tutorial, so
  // the home reaction hid the menu as during the tutorial.
  Follow(SongManager::OnTutorialFinished, [this] { OnTutorialFinished(); });
  core::BackPressHandler::AddListener(*this, WhileActive());
  Follow(parts_.buttonManager.OnButtonClicked, [this](core::ButtonID id) { OnButtonClicked(id); });
  Follow(notes::SongPlayer::OnRewindFinish, [this] { CompleteRewind(); });
  Follow(meta::DailyRewardManager::OnCoinRewardClaimEvent, [this] { OnDailyCoinClaimed(); });
  Follow(gameplay::BoosterExtraHearts::OnExtraHeartsBoosterActivated,
         [this] { OnExtraHartsActivated(); });
  Follow(services::DeepLinkManager::onDeepLinkSong,
         [this](const core::SongInfo& song) { OnDeepLinkSong(song); });
}

void CanvasMenuGameplay::OnStart() {
  if (SongManager::IsInitialized()) {
    services::AdsManager::ResetLastFsImpressionFromScreen();
    LoadCurrentSong();
  }
  AnalyticsManager::SetAdLocation(services::AdsLocation::home);
  StartRoutine(ApplySettingsAfterDelay(*this));
}

// A song that cannot be loaded gives way to the catalogue's first.
void CanvasMenuGameplay::LoadCurrentSong() {
  // The callback captures nothing, so it does not depend on this canvas still being there. The
  // second load passes an empty callback: if the first song fails as well, nothing more is tried
  // here.
  SongManager::LoadSongForPlaying(
      SongManager::GetCurrentSong(),
      [](bool isLoaded) {
        if (isLoaded) return;
        SongManager::SetCurrentSong(SongManager::GetFirstSong());
        SongManager::LoadSongForPlaying(SongManager::GetCurrentSong(), {}, false, true);
      },
      false, true);
}

// Takes a Ref instead of using this, because the canvas may be destroyed during the wait; the
// check after co_await must come before its parts are touched.
Routine CanvasMenuGameplay::ApplySettingsAfterDelay(Ref<CanvasMenuGameplay> canvas) {
  const bool isAdmin = SettingManager::GetBool(SettingName::AdminMode);
  co_await RealSeconds(kSettingsDelay);
  if (!canvas) co_return;
  Parts& parts = canvas->parts_;
  if (parts.stats != nullptr) {
    parts.stats->SetActive(isAdmin && SettingManager::GetBool(SettingName::ShowPerformanceStats));
  }
  if (parts.debugLogs != nullptr) parts.debugLogs->SetActive(false);
  if (parts.screens.hideMenuScreens) parts.screens.hideMenuScreens();
  if (parts.songTime != nullptr) parts.songTime->SetActive(IsSongTimeShown());
}

bool CanvasMenuGameplay::IsPlayingTutorial() const {
  return TutorialManager::IsPlayingTutorial();
}

GameState CanvasMenuGameplay::LastState() const {
  const StatesManager* states = States();
  return states != nullptr ? states->LASTSTATE() : None;
}

// The song's name and the HUD.

void CanvasMenuGameplay::UpdateSong() {
  const catalogue::SongRef song = SongManager::GetCurrentSong();
  parts_.songName.SetText(song != nullptr ? song->name : "");
}

void CanvasMenuGameplay::ShowGameplayUI() {
  const notes::EatableGenerator2* spawner = notes::EatableGenerator2::Instance();
  // The star bar follows the spawner, and stays disabled while there is none. It is set before the
  // HUD is shown.
  parts_.progressionBar.SetEnabled(spawner != nullptr && spawner->EnableStar());
  parts_.gameplayUI.Show(false);
}

void CanvasMenuGameplay::HideMenuUI() {
  for (core::AnimatedUI* element : parts_.mainMenuUI) element->Disappear();
}

// Unlike OpenShop and OpenTheme, this leaves the booster and the lives row as they are.
void CanvasMenuGameplay::OpenSongs() {
  HideMenuUI();
  HideAtOnce(parts_.songNameAnimated);
}

void CanvasMenuGameplay::OpenShop() {
  if (parts_.screens.shop) parts_.screens.shop([this] { FinishIntroduceSkins(); });
  HideMenuUI();
  HideAtOnce(parts_.songNameAnimated);
  HideBooster();
  HidelifeManager();
}

void CanvasMenuGameplay::OpenTheme() {
  if (parts_.screens.theme) parts_.screens.theme();
  HideMenuUI();
  HideAtOnce(parts_.songNameAnimated);
  HideBooster();
  HidelifeManager();
}

// The reactions to the game's states.

void CanvasMenuGameplay::OnGameStateChanged(GameState state) {
  services::AdsManager::BannerAdsOnGamestate(state);
  switch (state) {
    case Home:
      OnHome();
      break;
    case ActionPhase:
      OnActionPhase();
      break;
    case Playing:
      OnPlaying();
      if (parts_.songTime != nullptr) parts_.songTime->SetActive(IsSongTimeShown());
      break;
    case Complete:
      Show(parts_.coinElement);
      Show(parts_.songNameAnimated);
      parts_.gameplayUI.Hide();
      parts_.resultScreen.ShowCompleted();
      HideBooster();
      break;
    case Paused:
      // No pause screen opens during the tutorial: the pause is answered at once by a request to
      // resume.
      if (IsPlayingTutorial()) {
        if (StatesManager* states = States()) states->ChangeToResume();
      } else {
        OnPaused();
      }
      HideBooster();
      break;
    case ShowRevive:
      parts_.reviveScreen.Show();
      HideBooster();
      break;
    case Failed:
      // Waits in real time, so that a slowed or stopped game clock does not hold back the result.
      tween::After(*this, kFailedResultDelay, [this] { OnFailed(); }).RealTime();
      break;
    case NextSong:
      parts_.gameplayUI.Hide();
      HideMenuUI();
      parts_.nextSongScreen.Show();
      HideBooster();
      Hide(parts_.songNameAnimated);
      break;
    case SelectSong:
      OpenSongs();
      break;
    case SelectSkin:
      parts_.guideUI.GuideHide();
      parts_.gameplayUI.Hide();
      Hide(parts_.songNameAnimated);
      HideMenuUI();
      break;
    case Restart:
      OnRestart();
      break;
    case Shop:
      OpenShop();
      break;
    case Theme:
      OpenTheme();
      break;
    // Listed so that they do not reach the default case, which would hide the booster.
    case Continue:
    case Resume:
    case Revive:
      // The HUD comes back when the rewind ends.
      break;
    default:
      HideBooster();
      break;
  }
}

void CanvasMenuGameplay::OnHome() {
  // The rating question waits until the player has met the cats' skins.
  if (services::RateManager::CheckForShowRate() &&
      TutorialUI::IsTutorialPassed(core::TutorialID::Skins)) {
    services::RateManager::RequestShowRate();
  }
  parts_.buttonManager.ResetClicks();
  UpdateSong();
  parts_.gameplayUI.Hide();
  // During the tutorial the menu stays away; OnTutorialFinished brings it in if the state is Home
  // or ActionPhase by then.
  if (IsPlayingTutorial()) {
    for (core::AnimatedUI* element : parts_.mainMenuUI) element->SetDisappear();
  } else {
    ShowMenuUI();
  }
  parts_.guideUI.GuideHide();
  Show(parts_.songNameAnimated);
  if (parts_.songTime != nullptr) parts_.songTime->SetActive(false);
  // The lives row is shown here just while the extra hearts are active; HidelifeManager tests the
  // same setting before hiding it.
  if (SettingManager::GetBool(SettingName::BoosterExtraHeartActive)) {
    Show(parts_.lifeManagerAnimated);
  }
}

void CanvasMenuGameplay::OnTutorialFinished() {
  const StatesManager* states = States();
  if (states == nullptr) return;
  // ActionPhase counts too, since the game may have moved on to it from Home with the menu still
  // due. In other states the menu stays away until the next Home.
  const GameState state = states->GAMESTATE();
  if (state == Home || state == ActionPhase) ShowMenuUI();
}

// Coming from Home the HUD is held back, as the menu is still on screen, and OnPlaying shows it
// when play starts; coming from another state it appears here. The tutorial gets neither the
// booster nor the HUD. SongAp is reported after Home or Failed, so a return through Resume, for
// example, does not report it again.
void CanvasMenuGameplay::OnActionPhase() {
  const GameState last = LastState();
  if (last == Home || last == Failed) AnalyticsManager::SongAp();
  parts_.guideUI.GuideShow();
  if (IsPlayingTutorial()) {
    HideBooster();
  } else {
    ShowBooster();
  }
  if (!IsPlayingTutorial() && last != Home) ShowGameplayUI();
}

// Does the work of OnActionPhase and also clears what the last run left: the coins, the clicks and
// the song time. The HUD is hidden first and shown again at the end, unless the restart came from
// Home or the tutorial is running.
void CanvasMenuGameplay::OnRestart() {
  const GameState last = LastState();
  if (last == Home || last == Failed) AnalyticsManager::SongAp();
  Hide(parts_.coinElement);
  parts_.buttonManager.ResetClicks();
  UpdateSong();
  parts_.gameplayUI.Hide();
  Show(parts_.songNameAnimated);
  if (IsPlayingTutorial()) {
    HideBooster();
  } else {
    ShowBooster();
  }
  if (parts_.songTime != nullptr) parts_.songTime->SetActive(false);
  parts_.guideUI.GuideShow();
  if (!IsPlayingTutorial() && last != Home) ShowGameplayUI();
}

void CanvasMenuGameplay::OnPlaying() {
  parts_.guideUI.GuideHide();
  HideBooster();
  // Missed falls to the default case of OnGameStateChanged, which does not hide the HUD, so play
  // that goes on from there does not show it a second time. The hint, the booster, the song name
  // and the menu are put away in either case.
  if (LastState() != Missed) {
    if (IsPlayingTutorial()) {
      Show(parts_.scoreText);
      if (services::RemoteConfig::GetBoolConfig("enable_star_system")) {
        Show(parts_.progressionBar);
      }
    } else {
      ShowGameplayUI();
    }
  }
  Hide(parts_.songNameAnimated);
  HideMenuUI();
}

void CanvasMenuGameplay::OnPaused() {
  parts_.pauseScreen.Show();
  parts_.gameplayUI.Hide();
  Show(parts_.songNameAnimated);
  // The states in which the hint was on screen.
  static const std::vector<GameState> kWithHint = {ActionPhase, Continue, Resume, Revive, Restart};
  // Playing is not in the list because OnPlaying has already hidden the hint.
  if (IsIn(kWithHint, LastState())) {
    parts_.guideUI.GuideHide();
  }
}

void CanvasMenuGameplay::OnFailed() {
  Show(parts_.coinElement);
  Show(parts_.songNameAnimated);
  parts_.gameplayUI.Hide();
  parts_.resultScreen.ShowFailed();
}

// The booster button and the lives row.

void CanvasMenuGameplay::ShowBooster() {
  // Offered after at least one failed song, and not while the hearts are already active. With 0
  // failures the call does nothing, and it does not hide a button already shown.
  const int failures = services::TrackCounter::GetCounter(services::SongEvent::song_fail);
  if (failures > 0 && !SettingManager::GetBool(SettingName::BoosterExtraHeartActive)) {
    parts_.boosterExtraHeartsUI.Show();
  }
}

void CanvasMenuGameplay::HideBooster() {
  HideAtOnce(parts_.menu.boosterExtraHeartsButton);
}

void CanvasMenuGameplay::HidelifeManager() {
  if (SettingManager::GetBool(SettingName::BoosterExtraHeartActive)) {
    HideAtOnce(parts_.lifeManagerAnimated);
  }
}

// Rewinds, pauses and the back key.

void CanvasMenuGameplay::CompleteRewind() {
  const StatesManager* states = States();
  if (states == nullptr) return;
  // What follows a rewind depends on the state at its end. Continue, Resume and Revive changed
  // nothing on the canvas in OnGameStateChanged, so the hint and, outside the tutorial, the HUD
  // come back here. A state not listed is ignored.
  switch (states->GAMESTATE()) {
    case ShowRevive:
      parts_.reviveScreen.Show();
      break;
    case Continue:
    case Resume:
    case Revive:
      parts_.guideUI.GuideShow();
      if (!IsPlayingTutorial()) ShowGameplayUI();
      break;
    default:
      break;
  }
}

void CanvasMenuGameplay::OnPauseClick() {
  GameSystem::Log("OnPauseClicked", core::LogLevel::Warning);
  if (notes::SongPlayer::IS_WATING_FOR_SONG_END) {
    GameSystem::Log("is waiting for song end, cancel pause", core::LogLevel::Error);
    return;
  }
  const notes::SongPlayer* player = notes::SongPlayer::Instance();
  const bool isInBreak =
      player != nullptr && (player->IsDuringEndlessModeBreak() || player->IsDuringRewind());
  StatesManager* states = States();
  if (isInBreak || states == nullptr) return;
  // A state outside the list makes the tap do nothing: a second tap while Paused, for example, is
  // ignored.
  if (IsIn(pauseSupportedStates, states->GAMESTATE())) states->PauseGame(false);
}

bool CanvasMenuGameplay::OnBackPress() {
  const StatesManager* states = States();
  if (states == nullptr) return false;
  const GameState state = states->GAMESTATE();
  // ActionPhase straight after Home is the home screen at rest, where back offers to quit unless
  // the tutorial UI is active. In play it acts as the pause button, except in the tutorial song.
  // Elsewhere the key does nothing here, and the result is false on each path.
  if (state == ActionPhase && states->LASTSTATE() == Home && !TutorialUI::IsActive()) {
    core::PopupManager::ShowConfirmWithTranslation("confirm_title", "confirm_question",
                                                   [] { Application::Quit(); });
  } else if (state == Playing && !SongManager::IsTutorialSong()) {
    OnPauseClick();
  }
  return false;
}

// What arrives from outside the canvas.

void CanvasMenuGameplay::OnDeepLinkSong(const core::SongInfo& song) {
  const StatesManager* states = States();
  if (states == nullptr) return;
  const GameState state = states->GAMESTATE();
  // A link that arrives during play or on another screen is dropped, not queued, so the song under
  // way is not replaced.
  if (state != Home && state != ActionPhase) return;
  SongManager::SetCurrentSong(SongManager::GetSongById(song.id));
  SongManager::LoadSongForPlaying(SongManager::GetCurrentSong(), {}, false, true);
}

void CanvasMenuGameplay::OnDailyCoinClaimed() {
  const Vec2 target = parts_.coinManager.GetNode().WorldPosition();
  // The coins are sent to the counter's place as it is now. The sound and the refreshed balances
  // wait for the effect's callback, which captures nothing and so does not depend on the canvas.
  core::EffectManager::ClaimCoinWithPosition(
      target,
      [] {
        core::SoundManager::PlayPurchasedSfx();
        meta::CurrencyManager::UpdateAll();
      },
      kCoinFlyMaxScale, kCoinFlyTargetScale, kCoinFlyCount);
}

}  // namespace purrlo::screens
