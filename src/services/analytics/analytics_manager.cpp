/*
 * Holds the context that reports share and the common path by which named events reach the
 * analytics service. Initialize connects the advertising events to their handlers, which read the
 * context back through the getters and end in LogEvent. Funnel events pass through SendFnEvent
 * first, where a stored mark lets each go once per install. Running totals of coins and stars live
 * in the preferences, so they continue from one run to the next.
 */
#include "services/analytics/analytics_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "core/game_system.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/outside/ads.h"
#include "engine/outside/analytics.h"
#include "engine/outside/attribution.h"
#include "engine/outside/remote_values.h"
#include "engine/storage/preferences.h"
#include "engine/system/device.h"
#include "services/ads/ad_events.h"
#include "services/analytics/parameter_typing.h"

namespace purrlo::services {
namespace {

using core::GameSystem;
using core::LogLevel;

// The remote value that marks every event with the test group of this install.
constexpr std::string_view kVariantKey = "variant_name";
// The user property that ties the analytics of this install to its attribution.
constexpr std::string_view kAttributionIdProperty = "attribution_install_id";

// The context of the moment. A field keeps its last value until a setter replaces it, so the
// setters must be called before the event they are meant to describe.
struct State {
  SongLocation songLocation = SongLocation::home;
  PlayType playType = PlayType::home;
  AdsLocation adsLocation = AdsLocation::home;
  std::optional<core::SongInfo> songInfo;
};
PerRun<State> state;

// Makes an owned string of the name, which can be joined with + and serve as a preference key.
std::string NameText(auto value) {
  return std::string(NameOf(value));
}

}  // namespace

void AnalyticsManager::Initialize() {
  using Handler = void (*)();
  // Each row holds a reference, so that the handler attaches to the event itself and not to a
  // copy. A new advertising event without arguments needs a row here, or its handler is never
  // called.
  const std::pair<Event<>&, Handler> reports[] = {
      {AdEvents::FsAdRequest, FsAdRequest},
      {AdEvents::FsAdRequestSuccess, FsAdRequestSuccess},
      {AdEvents::FsAdRequestFailed, FsAdRequestFailed},
      {AdEvents::FsAdShowReady, FsAdShowReady},
      {AdEvents::FsAdShowNotReady, FsAdShowNotReady},
      {AdEvents::FsAdShowSuccess, FsAdShowSuccess},
      {AdEvents::FsAdShowFailed, FsAdShowFailed},
      {AdEvents::FsAdClick, FsAdClick},
      {AdEvents::FsAdFinish, FsAdFinish},
      {AdEvents::VideoAdShowReady, VideoAdShowReady},
      {AdEvents::VideoAdShowNotReady, VideoAdShowNotReady},
      {AdEvents::VideoAdShowSuccess, VideoAdShowSuccess},
      {AdEvents::VideoAdShowFailed, VideoAdShowFailed},
      {AdEvents::VideoAdClick, VideoAdClick},
      {AdEvents::VideoAdFinish, VideoAdFinish},
      {AdEvents::BannerAdsShowReady, BannerAdsShowReady},
      {AdEvents::BannerAdsShowNotReady, BannerAdsShowNotReady},
      {AdEvents::BannerAdsShow, BannerAdsShow},
      {AdEvents::BannerAdsClick, BannerAdsClick},
  };
  for (const auto& [event, report] : reports) event.Listen(ThisRun(), report);
  // Kept out of the table because this handler takes the impression as an argument.
  Ads::OnImpression.Listen(ThisRun(), ImpressionDataReadyEvent);
  SetUserProperties();
  GameSystem::LogCheckpoint("AnalyticsManager.Initialize");
}

void AnalyticsManager::SetSongParams(SongLocation location, PlayType playType) {
  state->songLocation = location;
  state->playType = playType;
}

void AnalyticsManager::SetSongInfo(const core::SongInfo& song) {
  // Stores a copy, so later changes to the caller's record do not reach the reports until it is
  // set again.
  state->songInfo = song;
}

void AnalyticsManager::SetAdLocation(AdsLocation location) {
  state->adsLocation = location;
  GameSystem::Log("Ads location = " + NameText(location), LogLevel::Error);
}

const core::SongInfo* AnalyticsManager::GetSongInfo() {
  // The pointer leads into the shared state, and the next SetSongInfo overwrites what it points
  // to.
  return state->songInfo ? &*state->songInfo : nullptr;
}

AdsLocation AnalyticsManager::GetAdLocation() {
  return state->adsLocation;
}

SongLocation AnalyticsManager::GetSongLocation() {
  return state->songLocation;
}

PlayType AnalyticsManager::GetPlayType() {
  return state->playType;
}

void AnalyticsManager::LogEvent(std::string_view eventName, const ReportParameters& parameters) {
  AnalyticsParameters typed;
  std::string logText = fmt::format("LogEvent:{}:", eventName);
  // One pass builds both the typed list for the service and the text for the log, in the order the
  // caller gave.
  for (const ReportParameter& parameter : parameters) {
    TypedParameter converted = TypeByName(parameter);
    typed.push_back(std::move(converted.parameter));
    logText += converted.logLine;
  }
  // The test group goes last, and only when the remote value is present and not empty. It is added
  // after the log text is built, so the log line does not show it.
  const std::string variant = RemoteValues::Text(kVariantKey).value_or("");
  if (!variant.empty()) typed.push_back({std::string(kVariantKey), variant});
  GameSystem::Log(logText, LogLevel::Error);
  Analytics::Provider().Report(std::string(eventName), typed);
}

bool AnalyticsManager::IsEventTracked(FnEvent fnEvent) {
  return Preferences::GetInt(NameOf(fnEvent)) != 0;
}

void AnalyticsManager::AddTrackedEvent(FnEvent fnEvent) {
  Preferences::SetInt(NameOf(fnEvent), 1);
  // Saved at once, so that the mark is not left waiting for some later save.
  Preferences::Save();
}

void AnalyticsManager::SendFnEvent(FnEvent fnEvent, const ReportParameters& parameters) {
  if (IsEventTracked(fnEvent)) return;
  // Marked before it goes, so that nothing it sets off can send it a second time.
  AddTrackedEvent(fnEvent);
  LogEvent(NameOf(fnEvent), parameters);
  GameSystem::LogCheckpoint("AnalyticsManager.SendFnEvent");
}

void AnalyticsManager::SendFnSongEvent(FnEvent fnEvent, const core::SongInfo* song) {
  // SendFnEvent makes the same check; this one is here to log the repeat.
  if (IsEventTracked(fnEvent)) {
    GameSystem::Log(fmt::format("FnEvent {} already sent event", NameOf(fnEvent)), LogLevel::Debug);
    return;
  }
  // With no song the event still goes, with empty texts, and uses up its single sending.
  SendFnEvent(fnEvent,
              {{"song_name", song != nullptr ? song->name : ""},
               {"song_unlock_type", song != nullptr ? ConvertUnlock(song->unlockType) : ""}});
}

void AnalyticsManager::SendUserInfoSurveyEvent(const SurveyAnswers& answers) {
  std::string text = "Send survey user info:\n";
  ReportParameters parameters;
  // Each question becomes a parameter name and the chosen option its value, so LogEvent types the
  // answer by the question's text.
  for (const auto& [question, option] : answers) {
    text += fmt::format("<{}, {}>\n", question, option);
    parameters.push_back({question, option});
  }
  Log::Error("{}", text);
  // A second survey is written to the log above but not sent, since user_info goes once per
  // install.
  SendFnEvent(FnEvent::user_info, parameters);
}

void AnalyticsManager::SetUserProperties() {
  const std::string id = Attribution::Provider().InstallId();
  Analytics::Provider().SetUserProperty(std::string(kAttributionIdProperty), id);
  Log::Info("SetUserProperty: {} = {}", kAttributionIdProperty, id);
}

// Every ResourceEvent needs an entry, even an empty one, because AddAccumulatedCount looks it up
// with at(), which throws for a missing key.
const std::map<ResourceEvent, std::string>& AnalyticsManager::ResourceOldKeys() {
  static const std::map<ResourceEvent, std::string> oldKeys = {
      {ResourceEvent::coin_earn, "currency_earn"},
      {ResourceEvent::coin_spend, "currency_spend"},
      {ResourceEvent::star_earn, ""},
      {ResourceEvent::star_spend, ""},
  };
  return oldKeys;
}

// With 120 stored for coin_spend, 500 under "currency_spend" and an amount of 30, the first call
// stores and returns 650. A next amount of 20 gives 670, as the older total is added only once.
int AnalyticsManager::AddAccumulatedCount(ResourceEvent resourceEvent, int amount) {
  const std::string key = NameText(resourceEvent);
  // Wide enough for any two stored totals, and held at the ends of the stored range.
  std::int64_t total = std::int64_t{Preferences::GetInt(key)} + amount;
  const std::string& oldKey = ResourceOldKeys().at(resourceEvent);
  // The flag is stored under this exact text, such as "added_accumulatedcoin_earn". With another
  // spelling the older total would be added again on existing installs.
  const std::string carriedFlag = "added_accumulated" + key;
  if (!oldKey.empty() && Preferences::GetInt(carriedFlag) != 1) {
    total += Preferences::GetInt(oldKey);
    // The flag and the new total are both set before the single Save below, so neither is saved
    // here without the other.
    Preferences::SetInt(carriedFlag, 1);
  }
  // The clamp must come before the narrowing cast: 2147483640 plus 10 is stored as 2147483647 and
  // does not wrap to a negative total.
  const int stored = static_cast<int>(std::clamp<std::int64_t>(
      total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  Preferences::SetInt(key, stored);
  Preferences::Save();
  return stored;
}

std::string AnalyticsManager::Connection() {
  const bool isOnline = Device::Current().reachability == Reachability::LocalNetwork;
  return isOnline ? "online" : "offline";
}

}  // namespace purrlo::services
