/*
 * Turns what happens in the tower, with the daily reward and with coins and stars into named
 * events, and hands each to LogEvent. Tower methods go through LogBuildingEvent and daily reward
 * methods through LogDailyRewardEvent; those two raise the event's stored count by one and send
 * the new count along. Coin and star methods pass the amount to AddAccumulatedCount instead and
 * send the total it returns. Counting is a side effect of reporting, so one happening must make
 * one call. Event names are the enumerators' own names, and TrackCounter builds its keys from them
 * too, so renaming an enumerator changes both.
 */
#include <fmt/format.h>

#include "core/game_system.h"
#include "engine/base/enum_names.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/track_counter.h"

// The events of the tower, the daily reward, and the coins and stars that come and go.
namespace purrlo::services {
namespace {

using core::GameSystem;
using core::ItemUnlockType;
using core::LogLevel;

// The two texts that go out as unlock_type and unlock_value. The value is text because an ad
// unlock puts two numbers into it.
struct UnlockDescription {
  std::string type;
  std::string value;
};

// Both stay empty for a kind of unlock that the tower does not sell, and neither is sent then.
UnlockDescription DescribeBuildingUnlock(ItemUnlockType unlockType, int unlockPrice,
                                         int adProgression) {
  // For ads, unlockPrice 5 and adProgression 2 give "ad" and "2/5". A coin price of 300 gives
  // "coin" and "300" and ignores adProgression; a free item ignores both numbers.
  switch (unlockType) {
    case ItemUnlockType::Ads:
      return {"ad", fmt::format("{}/{}", adProgression, unlockPrice)};
    case ItemUnlockType::Currency:
      return {"coin", std::to_string(unlockPrice)};
    case ItemUnlockType::Free:
      return {"free", "0"};
    default:
      // The event still goes out after this error: LogBuildingEvent leaves out unlock_type and
      // unlock_value and sends the rest.
      GameSystem::Log("LogEvent: possible wrong data here. (Null?)", LogLevel::Error);
      return {};
  }
}

// Leaves a parameter out altogether rather than sending it blank, so a report holds just the keys
// that apply to its event.
void AddUnlessEmpty(ReportParameters& parameters, const char* name, std::string_view value) {
  if (!value.empty()) parameters.push_back({name, std::string(value)});
}

}  // namespace

// Shared path of the tower events. An empty view means that the argument does not apply, and its
// parameter is dropped; room is the exception and is sent even when empty. The six views have one
// type, so the compiler does not notice when two are swapped: keep the order room, furniture name,
// furniture id, character id, unlock type, unlock value.
void AnalyticsManager::LogBuildingEvent(BuildingEvent event, std::string_view room,
                                        std::string_view furnitureName,
                                        std::string_view furnitureId, std::string_view characterId,
                                        std::string_view unlockType, std::string_view unlockValue) {
  const std::string name(NameOf(event));
  GameSystem::Log("Log Building event " + name, LogLevel::Error);
  // Raised before the report is built, so that the event carries its own occurrence: with 4
  // stored, this one is sent as 5. A second call would count the same event twice.
  const int count = TrackCounter::OnCounter(event);
  ReportParameters parameters = {{"int_accumulated_count", count},
                                 {"room_name", std::string(room)}};
  AddUnlessEmpty(parameters, "furniture_name", furnitureName);
  AddUnlessEmpty(parameters, "furniture_id", furnitureId);
  AddUnlessEmpty(parameters, "character_id", characterId);
  AddUnlessEmpty(parameters, "unlock_type", unlockType);
  AddUnlessEmpty(parameters, "unlock_value", unlockValue);
  LogEvent(name, parameters);
}

void AnalyticsManager::LogBuildingRoomUnlock(std::string_view room) {
  LogBuildingEvent(BuildingEvent::building_room_unlock, room, {}, {}, {}, {}, {});
}

void AnalyticsManager::LogBuildingFurnitureClick(std::string_view room,
                                                 std::string_view furnitureName) {
  LogBuildingEvent(BuildingEvent::building_furniture_click, room, furnitureName, {}, {}, {}, {});
}

void AnalyticsManager::LogBuildingFurnitureUnlock(std::string_view room,
                                                  std::string_view furnitureName,
                                                  std::string_view furnitureId,
                                                  ItemUnlockType unlockType, int unlockPrice,
                                                  int adProgression) {
  // Kept in a local because LogBuildingEvent takes views into its two strings, which must live
  // until that call returns.
  const UnlockDescription unlock = DescribeBuildingUnlock(unlockType, unlockPrice, adProgression);
  LogBuildingEvent(BuildingEvent::building_furniture_unlock, room, furnitureName, furnitureId, {},
                   unlock.type, unlock.value);
}

void AnalyticsManager::LogBuildingCharacterClick(std::string_view room,
                                                 std::string_view characterId) {
  LogBuildingEvent(BuildingEvent::building_character_click, room, {}, {}, characterId, {}, {});
}

void AnalyticsManager::LogBuildingCharacterUnlock(std::string_view room,
                                                  std::string_view characterId,
                                                  ItemUnlockType unlockType, int unlockPrice,
                                                  int adProgression) {
  const UnlockDescription unlock = DescribeBuildingUnlock(unlockType, unlockPrice, adProgression);
  // Both furniture arguments stay empty, so the report has character_id and no furniture keys.
  LogBuildingEvent(BuildingEvent::building_character_unlock, room, {}, {}, characterId, unlock.type,
                   unlock.value);
}

void AnalyticsManager::LogBuildingRoomFinish(std::string_view room) {
  LogBuildingEvent(BuildingEvent::building_room_finish, room, {}, {}, {}, {}, {});
}

void AnalyticsManager::LogBuildingRewardClick(std::string_view room) {
  LogBuildingEvent(BuildingEvent::building_reward_click, room, {}, {}, {}, {}, {});
}

void AnalyticsManager::LogBuildingRewardClaim(std::string_view room) {
  LogBuildingEvent(BuildingEvent::building_reward_claim, room, {}, {}, {}, {}, {});
}

// An empty type or value is left out of both the log line and the report, so the two agree. Show
// and cancel carry just the count, double adds the type, and claim adds whatever its caller gives
// of both.
void AnalyticsManager::LogDailyRewardEvent(DailyRewardEvent event, std::string_view type,
                                           std::string_view value) {
  const std::string name(NameOf(event));
  std::string line = "Log daily reward event " + name;
  if (!type.empty()) line += fmt::format(" type = {}", type);
  if (!value.empty()) line += fmt::format(" value = {}", value);
  GameSystem::Log(line, LogLevel::Debug);
  const int count = TrackCounter::OnCounter(event);
  ReportParameters parameters = {{"int_accumulated_count", count}};
  AddUnlessEmpty(parameters, "type", type);
  AddUnlessEmpty(parameters, "value", value);
  LogEvent(name, parameters);
}

void AnalyticsManager::LogDailyRewardShow() {
  LogDailyRewardEvent(DailyRewardEvent::daily_reward_show, {}, {});
}

void AnalyticsManager::LogDailyRewardClaim(std::string_view type, std::string_view value) {
  LogDailyRewardEvent(DailyRewardEvent::daily_reward_claim, type, value);
}

void AnalyticsManager::LogDailyRewardDouble(std::string_view type) {
  LogDailyRewardEvent(DailyRewardEvent::daily_reward_double, type, {});
}

void AnalyticsManager::LogDailyRewardCancel() {
  LogDailyRewardEvent(DailyRewardEvent::daily_reward_cancel, {}, {});
}

void AnalyticsManager::LogCoinSpend(int amount, std::string_view itemId,
                                    core::CurrencySpendLocation location, int coinAmountBefore,
                                    int coinAmountAfter) {
  // The amount, not a count of one, is passed on, and this must come before the report is built
  // because the report carries the result. Both balances come from the caller and are not checked
  // against the amount: a spend of 30 from 100 is reported as 30, 100 and 70 if the caller passes
  // them so.
  const int total = AddAccumulatedCount(ResourceEvent::coin_spend, amount);
  LogEvent(NameOf(ResourceEvent::coin_spend), {
                                                  {"int_amount_spend", amount},
                                                  {"location", std::string(NameOf(location))},
                                                  {"item_id", std::string(itemId)},
                                                  {"int_accumulated_spend", total},
                                                  {"int_coin_amount_before", coinAmountBefore},
                                                  {"int_coin_amount_after", coinAmountAfter},
                                              });
}

void AnalyticsManager::LogCoinEarn(int amount, core::CurrencyEarnLocation location,
                                   int coinAmountBefore, int coinAmountAfter) {
  const int total = AddAccumulatedCount(ResourceEvent::coin_earn, amount);
  LogEvent(NameOf(ResourceEvent::coin_earn), {
                                                 {"int_amount_earned", amount},
                                                 {"location", std::string(NameOf(location))},
                                                 {"int_accumulated_earned", total},
                                                 {"int_coin_amount_before", coinAmountBefore},
                                                 {"int_coin_amount_after", coinAmountAfter},
                                             });
}

void AnalyticsManager::LogStarEarn(int amount) {
  // The total goes out as int_accumulated_earn here, while coin_earn uses int_accumulated_earned.
  // A helper shared by both would therefore change the names in one of the reports.
  const int total = AddAccumulatedCount(ResourceEvent::star_earn, amount);
  LogEvent(NameOf(ResourceEvent::star_earn),
           {{"int_amount_earned", amount}, {"int_accumulated_earn", total}});
}

void AnalyticsManager::LogStarSpend(int amount, int /*accumulatedSpend*/) {
  const int total = AddAccumulatedCount(ResourceEvent::star_spend, amount);
  LogEvent(NameOf(ResourceEvent::star_spend),
           {{"int_amount_spend", amount}, {"int_accumulated_spend", total}});
}

}  // namespace purrlo::services
