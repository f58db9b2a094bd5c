#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/controls/button_id.h"
#include "core/records/cat_index.h"
#include "core/records/currency_locations.h"
#include "core/records/shop_item_data.h"
#include "core/records/song_info.h"
#include "engine/base/event.h"
#include "engine/outside/ad_provider.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/report_context.h"
#include "services/analytics/report_parameters.h"

namespace purrlo::services {

// The one way to report what happens in the game. Each happening has its own operation, which
// builds the event with its parameters, adds the context of the moment (where ads are shown, how
// and which song is played), raises its counter and hands it to the analytics service. It also
// sends the funnel events of a new install once each.
class AnalyticsManager {
 public:
  // Seconds of the song played before the engagement events are sent.
  static constexpr int kMeStartTriggerSeconds = 15;
  static constexpr int kMeResultTriggerSeconds = 15;

  using SurveyAnswers = std::vector<std::pair<std::string, std::string>>;

  // After SongStart has been sent, for the banner, which may now be due.
  static inline Event<> OnSongStartReported;

  // Once, when the analytics service is ready: follows advertising, and names this install.
  static void Initialize();
  static void SetUserProperties();

  // The context.
  static void SetSongParams(SongLocation location, PlayType playType);
  static void SetSongInfo(const core::SongInfo& song);
  static void SetAdLocation(AdsLocation location);
  // Null until a song is set.
  static const core::SongInfo* GetSongInfo();
  static AdsLocation GetAdLocation();
  static SongLocation GetSongLocation();
  static PlayType GetPlayType();

  // Hands the event to the analytics service, typing each parameter by its name.
  static void LogEvent(std::string_view eventName, const ReportParameters& parameters);
  // Once per install: a funnel event that was sent is never sent again.
  static void SendFnEvent(FnEvent fnEvent, const ReportParameters& parameters = {});
  static void SendFnSongEvent(FnEvent fnEvent, const core::SongInfo* song);
  static void SendUserInfoSurveyEvent(const SurveyAnswers& answers);
  static bool IsEventTracked(FnEvent fnEvent);
  static void AddTrackedEvent(FnEvent fnEvent);

  // The song being played.
  static void SongStart();
  static void SongEnd();
  static void SongResult();
  static void MeResult();
  static void SongFail();
  static void SongRevive();
  static void SongReviveImpression();
  static void SongClick();
  static void SongAp();
  static void SongUnlock(const core::SongInfo& song);
  static void MeStart();
  // The song clock has come to 15, 30 or 45 seconds.
  static void OnSongCheckPoint(int seconds);

  // The parameters that the song events share: counts `counter`, and describes `song`, or else
  // the current song.
  static ReportParameters buildSongParams(SongEvent counter, const core::SongInfo* song = nullptr);
  static void LogSongEvent(SongEvent event, const ReportParameters& parameters);
  // How the song went, for its result, its failure and their funnel events.
  static ReportParameters GetResultData();
  // The left cat's skin, the right cat's skin and the food.
  static ReportParameters GetSongCharacterParams();
  // A song's unlock type as the reports name it.
  static std::string ConvertUnlock(std::string_view unlockType);

  // Advertising.
  static void LogAdEvent(AdsEvent adEvent, bool addSongInfo, bool addRewardInfo);
  static void LogBannerAdsEvent(AdsEvent adEvent);
  static void FsAdRequest();
  static void FsAdRequestSuccess();
  static void FsAdRequestFailed();
  static void FsAdShowReady();
  static void FsAdShowNotReady();
  static void FsAdShowSuccess();
  static void FsAdShowFailed();
  static void FsAdClick();
  static void FsAdFinish();
  static void VideoAdShowReady();
  static void VideoAdShowNotReady();
  static void VideoAdShowSuccess();
  static void VideoAdShowFailed();
  static void VideoAdClick();
  static void VideoAdFinish();
  static void BannerAdsShowReady();
  static void BannerAdsShowNotReady();
  static void BannerAdsShow();
  static void BannerAdsClick();
  // What an advertisement that was seen has earned.
  static void ImpressionDataReadyEvent(const AdImpression& impression);

  // The home menu.
  static void LogButtonClick(core::ButtonID button);
  static void LogHeartClick();
  // Once per install and feature.
  static void LogButtonShow(ButtonShowFeature feature);
  // The feature that a button opens; empty for a button that opens none.
  static std::string GetButtonIdForEvents(core::ButtonID button);

  // The shop. Only cats and foods bought with coins or videos are reported. `currentProgression`
  // is the videos watched so far, or -1 for an item that is now bought outright.
  static void SendEventOnShopItemUnlock(const core::ShopItemData& item, core::CatIndex side,
                                        int currentProgression);
  static void SendEventOnShopItemUnlockFailed(const core::ShopItemData& item, core::CatIndex side);
  static void SendEventOnShopItemPreview(const core::ShopItemData& item);
  static void LogShopClickEvent(std::string_view tab);

  // The tower. `room` is the title of the floor.
  static void LogBuildingRoomUnlock(std::string_view room);
  static void LogBuildingFurnitureClick(std::string_view room, std::string_view furnitureName);
  static void LogBuildingFurnitureUnlock(std::string_view room, std::string_view furnitureName,
                                         std::string_view furnitureId,
                                         core::ItemUnlockType unlockType, int unlockPrice,
                                         int adProgression);
  static void LogBuildingCharacterClick(std::string_view room, std::string_view characterId);
  static void LogBuildingCharacterUnlock(std::string_view room, std::string_view characterId,
                                         core::ItemUnlockType unlockType, int unlockPrice,
                                         int adProgression);
  static void LogBuildingRoomFinish(std::string_view room);
  static void LogBuildingRewardClick(std::string_view room);
  static void LogBuildingRewardClaim(std::string_view room);

  // The daily reward. `type` is "coin" or "skin", and `value` the coins or the cat's id.
  static void LogDailyRewardShow();
  static void LogDailyRewardClaim(std::string_view type, std::string_view value);
  static void LogDailyRewardDouble(std::string_view type);
  static void LogDailyRewardCancel();

  // Coins and stars, each with its running total.
  static void LogCoinSpend(int amount, std::string_view itemId,
                           core::CurrencySpendLocation location, int coinAmountBefore,
                           int coinAmountAfter);
  static void LogCoinEarn(int amount, core::CurrencyEarnLocation location, int coinAmountBefore,
                          int coinAmountAfter);
  static void LogStarEarn(int amount);
  // The total is kept here; the second argument is not read.
  static void LogStarSpend(int amount, int accumulatedSpend);
  // Adds to the running total and returns it. The first time, a total kept under an older key
  // is carried over.
  static int AddAccumulatedCount(ResourceEvent resourceEvent, int amount);
  // The older key of each running total; empty for a total that had none.
  static const std::map<ResourceEvent, std::string>& ResourceOldKeys();

 private:
  // "online" on a local network, else "offline", also on mobile data.
  static std::string Connection();
  static void LogBuildingEvent(BuildingEvent event, std::string_view room,
                               std::string_view furnitureName, std::string_view furnitureId,
                               std::string_view characterId, std::string_view unlockType,
                               std::string_view unlockValue);
  static void LogDailyRewardEvent(DailyRewardEvent event, std::string_view type,
                                  std::string_view value);
};

}  // namespace purrlo::services
