/*
 * Reports the stages of a song, from click and start through fail and revive to result and end.
 * Each report calls buildSongParams, which raises the event's count and describes the song, may
 * add what GameFacts knows of the play, and is sent through LogSongEvent. During the tutorial
 * several of them are followed by a funnel event from SendFnEvent. SongResult and OnSongCheckPoint
 * can set off a further report, MeResult and MeStart, each with a count of its own.
 * buildSongParams must run once per report, or the counts drift.
 */
#include <fmt/format.h>

#include "core/game_system.h"
#include "engine/base/enum_names.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/track_counter.h"
#include "services/game_facts.h"

// The events of the song being played.
namespace purrlo::services {
namespace {

using core::GameSystem;
using core::LogLevel;

constexpr double kMillisecondsPerSecond = 1000;

// The funnel events of the song clock's checkpoints, in seconds played, while the tutorial plays.
constexpr std::pair<int, FnEvent> kTutorialCheckpoints[] = {
    {15, FnEvent::fn_song_15s},
    {30, FnEvent::fn_song_30s},
    {45, FnEvent::fn_song_45s},
};

bool IsTutorial() {
  return GameFacts::Current().IsTutorial();
}

// Whole seconds, the fraction dropped.
int PlayedSeconds() {
  // 14.9 seconds give 14, so a limit compared with this is met only when its last second is
  // complete.
  return static_cast<int>(GameFacts::Current().PlayedSeconds());
}

// Takes more by value so that its entries can be moved out; their order is kept.
void Append(ReportParameters& parameters, ReportParameters more) {
  for (ReportParameter& parameter : more) parameters.push_back(std::move(parameter));
}

}  // namespace

// The match is exact, capitals included; anything else, an empty type too, becomes "default".
std::string AnalyticsManager::ConvertUnlock(std::string_view unlockType) {
  if (unlockType == "Ads") return "ads";
  if (unlockType == "Currency") return "currency";
  if (unlockType == "Vip") return "vip-user";
  return "default";
}

// More than a builder: each call raises the stored count of counter, even when no song is found.
// The caller must send the same event that it counts here, as nothing else ties the two together.
// A null song means the manager's current one.
ReportParameters AnalyticsManager::buildSongParams(SongEvent counter, const core::SongInfo* song) {
  const int count = TrackCounter::OnCounter(counter);
  ReportParameters parameters = {{"connection", Connection()}, {"int_accumulated_count", count}};
  if (song == nullptr) song = GetSongInfo();
  if (song == nullptr) {
    // The caller still sends its event, with just the connection and the count.
    GameSystem::Log("No current song, please initialize SongManager first!", LogLevel::Error);
    return parameters;
  }
  Append(parameters, {
                         {"song_kzw_id", song->id},
                         {"song_name", song->name},
                         {"song_mode", song->isLocal ? "local_song" : "normal"},
                         {"int_song_order", song->index},
                         {"song_unlock_type", ConvertUnlock(song->unlockType)},
                         {"song_play_type", std::string(NameOf(GetPlayType()))},
                         {"location", std::string(NameOf(GetSongLocation()))},
                     });
  return parameters;
}

void AnalyticsManager::LogSongEvent(SongEvent event, const ReportParameters& parameters) {
  LogEvent(NameOf(event), parameters);
}

ReportParameters AnalyticsManager::GetResultData() {
  GameFacts& facts = GameFacts::Current();
  ReportParameters result = {{"int_song_playtime", PlayedSeconds()}};
  // Without an eaten note these three parameters are absent, not zero. For a note at 61500 ms that
  // lasts 700 ms, noteEnd is 62200 and int_song_playtime_midi is 62.
  if (const std::optional<EatenNote> note = facts.LastEatenNote()) {
    // Where the last eaten note ends, in the chart's time.
    const double noteEnd = note->timeSinceMidiPlayed + note->durationMilliseconds;
    Append(result,
           {
               {"int_song_last_note", note->index},
               {"int_song_playtime_midi", static_cast<int>(noteEnd / kMillisecondsPerSecond)},
               {"obstacle_type", "default"},
           });
  }
  // A finished song pays its score in coins.
  Append(result, {
                     {"int_currency_earned", facts.Score()},
                     {"able_to_revive", "yes"},
                     {"int_song_progress", facts.SongProgress()},
                     {"int_song_score", facts.Score()},
                 });
  return result;
}

ReportParameters AnalyticsManager::GetSongCharacterParams() {
  GameFacts& facts = GameFacts::Current();
  return {
      {"cat_equip_left", facts.LeftCatId()},
      {"cat_equip_right", facts.RightCatId()},
      {"food_equip", facts.FoodId()},
  };
}

void AnalyticsManager::SongStart() {
  ReportParameters parameters = buildSongParams(SongEvent::song_start);
  Append(parameters, GetSongCharacterParams());
  LogSongEvent(SongEvent::song_start, parameters);
  if (IsTutorial()) SendFnEvent(FnEvent::fn_song_start_tutorial);
  // Raised last, so that listeners run once song_start has been counted and handed to LogEvent.
  OnSongStartReported.Raise();
}

void AnalyticsManager::SongEnd() {
  ReportParameters parameters = buildSongParams(SongEvent::song_end);
  parameters.push_back({"int_song_playtime", PlayedSeconds()});
  // Goes out as text, such as "3/5", since its name has no number prefix. The parameter is left
  // out when no item is offered.
  if (std::optional<std::string> progression = GameFacts::Current().ProgressionOfOfferedItem()) {
    parameters.push_back({"skin_reward_progression", std::move(*progression)});
  }
  LogSongEvent(SongEvent::song_end, parameters);
  if (IsTutorial()) SendFnEvent(FnEvent::fn_song_end_tutorial);
}

void AnalyticsManager::SongResult() {
  ReportParameters parameters = buildSongParams(SongEvent::song_result);
  Append(parameters, GetResultData());
  parameters.push_back({"int_star_achieve", GameFacts::Current().StarScore()});
  LogSongEvent(SongEvent::song_result, parameters);
  // The funnel event gets result data gathered anew, without the song's description or the stars.
  if (IsTutorial()) SendFnEvent(FnEvent::fn_song_result, GetResultData());
  // Comes in addition to song_result, not in its place.
  if (PlayedSeconds() >= kMeResultTriggerSeconds) MeResult();
}

void AnalyticsManager::MeResult() {
  ReportParameters parameters = buildSongParams(SongEvent::me_result);
  Append(parameters, GetResultData());
  LogSongEvent(SongEvent::me_result, parameters);
}

void AnalyticsManager::SongFail() {
  ReportParameters parameters = buildSongParams(SongEvent::song_fail);
  Append(parameters, GetResultData());
  LogSongEvent(SongEvent::song_fail, parameters);
  if (IsTutorial()) SendFnEvent(FnEvent::fn_song_fail, GetResultData());
}

void AnalyticsManager::SongRevive() {
  LogSongEvent(SongEvent::song_revive, buildSongParams(SongEvent::song_revive));
  if (IsTutorial()) SendFnEvent(FnEvent::fn_song_revive);
}

void AnalyticsManager::SongReviveImpression() {
  LogSongEvent(SongEvent::song_revive_impression,
               buildSongParams(SongEvent::song_revive_impression));
  if (IsTutorial()) SendFnEvent(FnEvent::fn_song_revive_impression);
}

void AnalyticsManager::SongClick() {
  LogSongEvent(SongEvent::song_click, buildSongParams(SongEvent::song_click));
}

void AnalyticsManager::SongAp() {
  LogSongEvent(SongEvent::song_ap, buildSongParams(SongEvent::song_ap));
  // Sent outside the tutorial too, unlike the other funnel events here.
  SendFnEvent(FnEvent::fn_song_ap);
}

void AnalyticsManager::SongUnlock(const core::SongInfo& song) {
  // The unlocked song need not be the current one, so it is passed in. Play type and location
  // still come from the manager's present state.
  LogSongEvent(SongEvent::song_unlock, buildSongParams(SongEvent::song_unlock, &song));
}

void AnalyticsManager::MeStart() {
  ReportParameters parameters = buildSongParams(SongEvent::me_start);
  Append(parameters, GetSongCharacterParams());
  LogSongEvent(SongEvent::me_start, parameters);
}

void AnalyticsManager::OnSongCheckPoint(int seconds) {
  const bool isTutorial = IsTutorial();
  GameSystem::Log(fmt::format("tutorial = {}", isTutorial ? "True" : "False"), LogLevel::Warning);
  if (isTutorial) {
    for (const auto& [checkpoint, fnEvent] : kTutorialCheckpoints) {
      // Compares for equality, so each whole second must be passed once: 30 sends fn_song_30s, 31
      // sends nothing, and a jump from 29 to 31 would lose the event.
      if (seconds == checkpoint) SendFnEvent(fnEvent);
    }
  }
  // Stands outside the tutorial check, so it applies to other songs as well.
  if (seconds == kMeStartTriggerSeconds) MeStart();
}

}  // namespace purrlo::services
