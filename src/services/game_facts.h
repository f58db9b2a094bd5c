#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/records/shop_item_data.h"

namespace purrlo::services {

// The note that a cat ate last, as the reports describe it.
struct EatenNote {
  int index = 0;
  // From the start of the song, in milliseconds of the chart.
  double timeSinceMidiPlayed = 0;
  double durationMilliseconds = 0;
};

// What analytics and advertising read of the game on the floors above. app/ plugs those floors in;
// until then every fact is that of a game that has played nothing.
class GameFacts {
 public:
  virtual ~GameFacts() = default;

  // Seconds of the current song that have been played.
  virtual double PlayedSeconds() { return 0; }
  virtual int Score() { return 0; }
  // Stars eaten in the current song.
  virtual int StarScore() { return 0; }
  // How far the song has come by eating, as the gameplay counts it.
  virtual int SongProgress() { return 0; }
  virtual std::optional<EatenNote> LastEatenNote() { return std::nullopt; }
  // The skins of the two cats in play and the food chosen in the shop; empty when there is none.
  virtual std::string LeftCatId() { return {}; }
  virtual std::string RightCatId() { return {}; }
  virtual std::string FoodId() { return {}; }
  virtual int CoinBalance() { return 0; }
  // The first song is being played as the tutorial.
  virtual bool IsTutorial() { return false; }
  // "progress/price" of the item that the result screen offers, when there is one, where the
  // progress counts the song just played: its stored progress plus one.
  virtual std::optional<std::string> ProgressionOfOfferedItem() { return std::nullopt; }
  // The shop's knowledge of an item: the progress stored for it, and whether it is owned
  // (free, bought, or every item unlocked for the developers).
  virtual int ItemProgression(const core::ShopItemData& /*item*/) { return 0; }
  virtual bool IsItemOwned(const core::ShopItemData& /*item*/) { return false; }
  // Cats and foods that are marked bought in the player's data.
  virtual int BoughtCosmeticCount() { return 0; }

  static GameFacts& Current();
  static void Use(std::unique_ptr<GameFacts> facts);
};

}  // namespace purrlo::services
