#pragma once

#include "core/badges/notification_counter.h"
#include "services/game_facts.h"

namespace purrlo::app {

// What analytics and advertising read of the floors above them, as far as those floors exist.
class ReportedFacts : public services::GameFacts {
 public:
  double PlayedSeconds() override;
  int Score() override;
  int StarScore() override;
  int SongProgress() override;
  std::optional<services::EatenNote> LastEatenNote() override;
  std::string LeftCatId() override;
  std::string RightCatId() override;
  std::string FoodId() override;
  int CoinBalance() override;
  bool IsTutorial() override;
  std::optional<std::string> ProgressionOfOfferedItem() override;
  int ItemProgression(const core::ShopItemData& item) override;
  bool IsItemOwned(const core::ShopItemData& item) override;
  int BoughtCosmeticCount() override;
};

// What waits behind the badges, as far as the floors that own the items exist.
class BadgeCounts : public core::NotificationCounter {
 public:
  int CharactersWaiting() override;
  int FoodWaiting() override;
  bool IsDailyRewardAvailable() override;
  int NewSongs() override;
  int NewSongsIn(const std::string& category) override;
  int ThemesWaiting() override;
  int FloorsWaiting() override;
};

}  // namespace purrlo::app
