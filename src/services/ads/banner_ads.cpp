// The banner at the top of the screen: whether this player may see one yet, in which states it
// shows, and how it is loaded and refreshed.

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/network_time.h"
#include "core/settings/setting_manager.h"
#include "core/states/states_manager.h"
#include "core/ui/banner_state.h"
#include "engine/base/enum_names.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_state.h"
#include "services/ads/banner_ui_overlay.h"
#include "services/analytics/track_counter.h"
#include "services/remote/remote_config.h"

namespace purrlo::services {
namespace {

using core::GameState;
using core::LogLevel;
using std::chrono::days;

// Debug lines carry the routine decisions of the banner; the other level marks what the provider
// reports and a refresh or a second load.
constexpr LogLevel kDebugLevel = LogLevel::Debug;
constexpr LogLevel kWarningLevel = LogLevel::Error;

// Where a banner belongs: the menus and the ends of a song, never during one.
constexpr std::array BannerAdsActiveStates = {
    GameState::Home,     GameState::ActionPhase, GameState::SelectSong, GameState::Shop,
    GameState::Settings, GameState::Complete,    GameState::Failed,     GameState::Building,
};

// The days after the first launch from which each mode allows banners; none for no_banner.
std::optional<days> WaitOf(BannerAdsMode mode) {
  // An empty result and days(0) mean different things to UpdateBannerAdsAvailability: the first
  // rules banners out, the second skips the clock test.
  switch (mode) {
    case BannerAdsMode::day_0:
      return days(0);
    case BannerAdsMode::day_1:
      return days(1);
    case BannerAdsMode::day_2:
      return days(2);
    case BannerAdsMode::day_3:
      return days(3);
    default:
      return std::nullopt;
  }
}

// Fills in whichever clock is empty just before use, so that both can be called unchecked. The
// defaults stay in the shared fields until UseBannerFacts replaces them. With the first launch at
// the far end of the clock, the elapsed time comes out negative, which keeps day_1 to day_3
// closed.
AdsManager::BannerFacts& Facts() {
  AdsManager::BannerFacts& facts = ads::Fields().bannerFacts;
  if (!facts.networkNow) facts.networkNow = core::NetworkTime::DeviceNow;
  if (!facts.firstOpen) facts.firstOpen = [] { return AdsManager::SystemTime::max(); };
  return facts;
}

bool IsActiveState(GameState state) {
  return std::ranges::find(BannerAdsActiveStates, state) != BannerAdsActiveStates.end();
}

// Waits once and asks for one banner. The next round comes from HearBanner, which starts a new
// routine after a successful load. Passing true gets past the check for a banner that is already
// ready, while the other checks of LoadBannerAds still hold.
Routine RefreshBannerAds() {
  co_await RealSeconds(AdsManager::REFRESH_RATE_SEC);
  AdsManager::Log("Banner Ads refresh banner", kWarningLevel);
  AdsManager::LoadBannerAds(true);
}

// Records and announces the state without calling the provider, which lets the developer buttons
// use it alone. The field and BannerState are set before the event goes out, so that a listener
// reading either finds the new value.
void TellShown(bool isShown) {
  // The layouts move by the offset, which must be known before the first banner shows.
  BannerUIOverlay::CalculateOffsetForBanner();
  ads::Fields().isBannerAdsShown = isShown;
  core::BannerState::SetShown(isShown);
  AdsManager::OnBannerAdsShow.Raise(isShown, AdsManager::BANNER_SIZE);
}

}  // namespace

BannerAdsMode AdsManager::BannerMode() {
  return ads::Fields().bannerMode;
}

void AdsManager::SetBannerMode(BannerAdsMode mode) {
  ads::Fields().bannerMode = mode;
  UpdateBannerAdsAvailability();
}

// Works nothing out again: new clocks count from the next UpdateBannerAdsAvailability.
void AdsManager::UseBannerFacts(BannerFacts facts) {
  ads::Fields().bannerFacts = std::move(facts);
}

void AdsManager::UpdateBannerAdsAvailability() {
  ads::State& fields = ads::Fields();
  // Until the remote configuration is ready, the number already held stands. It starts at 0, which
  // asks for no songs.
  if (RemoteConfig::IsReady()) {
    fields.bannerControlBySong = RemoteConfig::GetIntConfig(RemoteConfig::BANNER_CONTROL_BY_SONG);
  }
  BannerFacts& facts = Facts();
  const int songs = TrackCounter::GetCounter(SongEvent::song_start);
  const bool isTutorialPassed = core::SettingManager::GetBool(core::SettingName::TutorialPassed);

  const std::optional<days> wait = WaitOf(fields.bannerMode);
  // Testing `wait` first also guards the dereference below. The song count may equal the control,
  // but the time must exceed the wait: with day_2 and a control of 3, a player with 3 songs
  // started and the tutorial passed is refused at exactly 48 hours and accepted just after.
  bool isAvailable = wait && isTutorialPassed && songs >= fields.bannerControlBySong;
  // Subtracted, not added, so that a first launch still to come cannot overflow the clock.
  if (isAvailable && *wait > days(0)) isAvailable = facts.networkNow() - facts.firstOpen() > *wait;
  fields.isBannerAdsAvailable = isAvailable;

  Log(fmt::format("Banner Ads condition: mode = {} song control = {}/{}", NameOf(fields.bannerMode),
                  songs, fields.bannerControlBySong),
      kDebugLevel);
  Log(fmt::format("Banner Ads availability = {} ", isAvailable), kDebugLevel);
}

bool AdsManager::IsBannerAdsAvailable() {
  return ads::Fields().isBannerAdsAvailable;
}

bool AdsManager::IsBannerAdsShown() {
  return ads::Fields().isBannerAdsShown;
}

void AdsManager::BannerAdsOnGamestate(core::GameState state) {
  // A banner that was shown before banners became unavailable stays until a forced hide.
  if (!IsBannerAdsAvailable()) return;
  if (IsActiveState(state)) {
    ShowBannerAds();
  } else {
    // Not forced, so that going from one state without a banner to another neither calls the
    // provider nor raises an event.
    HideBannerAds(false);
  }
}

void AdsManager::ShowBannerAds() {
  const ads::State& fields = ads::Fields();
  // With nothing ready this only asks for a load. The banner shows later, when HearBanner reports
  // it and the game state is checked again. Hiding leaves the ready flag set, so a banner hidden
  // for a song can return in the next menu without a load.
  if (!fields.isBannerAdsReady) {
    BannerAdsShowNotReady.Raise();
    LoadBannerAds(false);
    return;
  }
  // A refreshed banner ends here while its predecessor still shows, so the events are not raised a
  // second time.
  if (fields.isBannerAdsShown) return;

  BannerAdsShowReady.Raise();
  const core::StatesManager* states = core::StatesManager::Instance();
  const std::string_view stateName = states != nullptr ? NameOf(states->GAMESTATE()) : "";
  Log(fmt::format("Banner Ads show banner in {}", stateName), kDebugLevel);
  Ads::Provider().Show(AdFormat::Banner);
  BannerAdsShow.Raise();
  TellShown(true);
}

void AdsManager::HideBannerAds(bool forceHide) {
  if (!forceHide && !IsBannerAdsShown()) return;
  Log("Banner Ads hide banner", kDebugLevel);
  Ads::Provider().HideBanner();
  TellShown(false);
}

void AdsManager::LoadBannerAds(bool ignoreCurrentBannerAds) {
  ads::State& fields = ads::Fields();
  if (!fields.isBannerAdsAvailable) {
    Log("Banner Ads feature not available", kDebugLevel);
  } else if (fields.isBannerLoading) {
    Log("Banner Ads already loading", kWarningLevel);
  } else if (fields.currentFailedCount >= MAX_LOAD_COUNT_WHEN_FAILED) {
    Log("Banner Ads maximum load count reached.", kDebugLevel);
  } else if (fields.isBannerAdsReady && !ignoreCurrentBannerAds) {
    Log("Banner Ads already ready", kDebugLevel);
  } else {
    Log("Banner Ads load banner", kDebugLevel);
    // Set before the provider is asked. If it answered during the call, setting the flag
    // afterwards would undo what HearBanner had cleared and block later loads.
    fields.isBannerLoading = true;
    Ads::Provider().Load(AdFormat::Banner);
  }
}

void AdsManager::OnBannerAdsLoadedCheckShow() {
  if (!IsBannerAdsAvailable()) return;
  const core::StatesManager* states = core::StatesManager::Instance();
  if (states != nullptr && IsActiveState(states->GAMESTATE())) {
    ShowBannerAds();
  } else {
    // Forced, so that the provider is told to hide the new banner even when the shown flag is
    // already false, as it is when a load ends during a song.
    HideBannerAds(true);
  }
}

void AdsManager::StartRefreshRoutine() {
  // Keeps a single timer: without this, a load that ends before the last timer has run out would
  // leave two asking for banners.
  StopRefreshRoutine();
  if (AdsManager* instance = Instance()) {
    ads::Fields().refreshRoutine = instance->StartRoutine(RefreshBannerAds());
  }
}

void AdsManager::StopRefreshRoutine() {
  ads::Fields().refreshRoutine.Stop();
}

void AdsManager::ShowBannerButton() {
  // This sets the shown flag too, so ShowBannerAds does not show a ready banner until a hide
  // clears it.
  TellShown(true);
}

void AdsManager::HideBannerButton() {
  TellShown(false);
}

void ads::HearBanner(AdStep step) {
  State& fields = Fields();
  switch (step) {
    case AdStep::Loaded:
      // The flags must be right before the calls below. ShowBannerAds would otherwise find nothing
      // ready and ask for another load instead of showing this one.
      fields.isBannerAdsReady = true;
      fields.isBannerLoading = false;
      fields.currentFailedCount = 0;
      AdsManager::Log("Banner Ads Loaded Successfully Event", kWarningLevel);
      AdsManager::OnBannerAdsLoadedCheckShow();
      // Runs whether or not the banner was shown. If banners are unavailable when the time is up,
      // LoadBannerAds turns the request down and no further timer follows until another load
      // succeeds.
      AdsManager::StartRefreshRoutine();
      break;
    case AdStep::LoadFailed:
      fields.isBannerAdsReady = false;
      fields.isBannerLoading = false;
      ++fields.currentFailedCount;
      AdsManager::Log(fmt::format("Banner Ads Loaded Fail Event, currentFailCount = {}",
                                  fields.currentFailedCount),
                      kWarningLevel);
      // Counts 1 and 2 load again at once, and count 3 stops. The loading flag was cleared above,
      // or LoadBannerAds would take the failed load for one still under way.
      if (fields.currentFailedCount < AdsManager::MAX_LOAD_COUNT_WHEN_FAILED) {
        AdsManager::LoadBannerAds(false);
      } else {
        AdsManager::Log("Banner Ads maximum load count reached.", kWarningLevel);
      }
      break;
    case AdStep::Clicked:
      AdsManager::Log("Banner Ads Click Event", kWarningLevel);
      AdsManager::BannerAdsClick.Raise();
      break;
    case AdStep::Opened:
      AdsManager::Log("Banner Ads Screen Presented Event", kWarningLevel);
      break;
    case AdStep::Closed:
      AdsManager::Log("Banner Ads Screen Dismissed Event", kWarningLevel);
      break;
    case AdStep::LeftGame:
      AdsManager::Log("Banner Ads Left Application Event", kWarningLevel);
      break;
    default:
      break;
  }
}

}  // namespace purrlo::services
