#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "services/game_facts.h"
#include "support/test_engine.h"

namespace purrlo::test {

// The game on the floors above, as each test would have it.
struct FakeFacts : services::GameFacts {
  double playedSeconds = 0;
  int score = 0;
  int starScore = 0;
  int songProgress = 0;
  std::optional<services::EatenNote> lastEatenNote;
  std::string leftCat;
  std::string rightCat;
  std::string food;
  int coins = 0;
  bool isTutorial = false;
  std::optional<std::string> offeredProgression;
  int itemProgression = 0;
  bool isOwned = false;
  int boughtCosmetics = 0;

  double PlayedSeconds() override { return playedSeconds; }
  int Score() override { return score; }
  int StarScore() override { return starScore; }
  int SongProgress() override { return songProgress; }
  std::optional<services::EatenNote> LastEatenNote() override { return lastEatenNote; }
  std::string LeftCatId() override { return leftCat; }
  std::string RightCatId() override { return rightCat; }
  std::string FoodId() override { return food; }
  int CoinBalance() override { return coins; }
  bool IsTutorial() override { return isTutorial; }
  std::optional<std::string> ProgressionOfOfferedItem() override { return offeredProgression; }
  int ItemProgression(const core::ShopItemData&) override { return itemProgression; }
  bool IsItemOwned(const core::ShopItemData&) override { return isOwned; }
  int BoughtCosmeticCount() override { return boughtCosmetics; }
};

// The parameters of an event in the order in which they were sent.
using Parameters = nlohmann::ordered_json;

// One event as the analytics service wrote it down.
struct Report {
  std::string event;
  Parameters parameters;
};

// An engine whose analytics are the local ones, and whose game facts are fake.
class AnalyticsTest : public testing::Test {
 protected:
  AnalyticsTest();

  // What analytics.jsonl holds of events, in order.
  std::vector<Report> Reports() const;
  std::vector<std::string> EventNames() const;
  // The parameters of the last event of that name.
  Parameters ParametersOf(const std::string& event) const;

  TestEngine engine;
  FakeFacts& facts;
};

}  // namespace purrlo::test
