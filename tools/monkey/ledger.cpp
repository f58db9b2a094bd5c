#include "monkey/ledger.h"

#include <fmt/core.h>

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/storage/preference_file.h"
#include "engine/system/resources.h"

namespace purrlo::monkey {
namespace {

using engine::PreferenceValues;
using Json = nlohmann::json;

constexpr std::string_view kCoinsKey = "currency.Coin";
constexpr std::string_view kItemOwned = "itemUnlocked.";
constexpr std::string_view kSongOwned = "songUnlocked.";

// Keys whose number only ever grows: what was earned, and what is owned. A song's unlock counts
// the videos watched for it, and a finished floor stays finished.
constexpr std::array<std::string_view, 6> kGrowingKeys = {
    "total_star", "song_highscore_", "song_highSTARscore_",
    kItemOwned,   kSongOwned,        "building.floor.finish.",
};

std::optional<int> IntAt(const PreferenceValues& values, std::string_view key) {
  const auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  const int* number = std::get_if<int>(&found->second);
  return number ? std::optional<int>(*number) : std::nullopt;
}

bool IsGrowing(std::string_view key) {
  for (const std::string_view growing : kGrowingKeys) {
    if (key.starts_with(growing)) return true;
  }
  return false;
}

// Owned for good: an item's flag, or a song's, which for a song sold for videos is reached only
// once its price is.
bool IsOwned(const PreferenceValues& values, std::string_view key) {
  return IntAt(values, key).value_or(0) >= 1;
}

Json ReadCatalogue(std::string_view file) {
  std::ifstream in(engine::Resources::Path(fmt::format("Json/{}", file)));
  return Json::parse(in, nullptr, /*allow_exceptions=*/false);
}

// Only what sells for coins has a price in coins.
void AddPrices(const Json& items, std::string_view ownedPrefix,
               std::map<std::string, int, std::less<>>& prices) {
  if (!items.is_array()) return;
  for (const Json& item : items) {
    if (item.value("unlockType", "") != "Currency") continue;
    prices[fmt::format("{}{}", ownedPrefix, item.value("id", ""))] = item.value("price", 0);
  }
}

}  // namespace

Ledger::Ledger() {
  for (const std::string_view file :
       {"CharacterData.json", "FoodItemData.json", "ThemeItemData.json"}) {
    AddPrices(ReadCatalogue(file).value("listItems", Json::array()), kItemOwned, prices_);
  }
  AddPrices(ReadCatalogue("SongData_Config.json").value("listSongs", Json::array()), kSongOwned,
            prices_);
  for (const Json& floor : ReadCatalogue("Tower.json").value("floors", Json::array())) {
    for (const Json& slot : floor.value("decorationSlots", Json::array())) {
      AddPrices(slot.value("decorations", Json::array()), kItemOwned, prices_);
    }
    // A cat's place is bought as a thing of the shop.
    AddPrices(floor.value("characterSlots", Json::array()), kItemOwned, prices_);
  }
}

PreferenceValues Ledger::ReadSaved(const std::filesystem::path& dataFolder) {
  const std::filesystem::path file = dataFolder / "preferences.db";
  if (!std::filesystem::exists(file)) return {};
  // The game holds its file to itself, so a copy is read, with the log of its latest saves, as a
  // restart after a kill would read them.
  const std::filesystem::path copies = dataFolder.string() + ".saved";
  std::filesystem::remove_all(copies);
  std::filesystem::create_directories(copies);
  for (const std::string_view suffix : {"", "-wal"}) {
    const std::filesystem::path part = fmt::format("{}{}", file.string(), suffix);
    if (!std::filesystem::exists(part)) continue;
    std::filesystem::copy_file(part, copies / part.filename());
  }
  return engine::PreferenceFile(copies / file.filename()).Read();
}

std::vector<std::string> Ledger::Losses(const PreferenceValues& before,
                                        const PreferenceValues& after) const {
  std::vector<std::string> losses;
  for (const auto& [key, value] : before) {
    const std::optional<int> was = IntAt(before, key);
    if (!IsGrowing(key) || !was) continue;
    const int now = IntAt(after, key).value_or(key.starts_with("song_highscore_") ? -1 : 0);
    if (now < *was) losses.push_back(fmt::format("{} fell from {} to {}", key, *was, now));
  }
  const std::optional<int> coinsBefore = IntAt(before, kCoinsKey);
  const std::optional<int> coinsAfter = IntAt(after, kCoinsKey);
  if (coinsBefore && coinsAfter && *coinsAfter < *coinsBefore) {
    const int spent = *coinsBefore - *coinsAfter;
    const int bought = PricesOfNewlyOwned(before, after);
    if (spent > bought) {
      losses.push_back(
          fmt::format("{} coins went, for {} coins' worth of things bought", spent, bought));
    }
  }
  return losses;
}

int Ledger::PricesOfNewlyOwned(const PreferenceValues& before,
                               const PreferenceValues& after) const {
  int total = 0;
  for (const auto& [key, price] : prices_) {
    if (IsOwned(after, key) && !IsOwned(before, key)) total += price;
  }
  return total;
}

}  // namespace purrlo::monkey
