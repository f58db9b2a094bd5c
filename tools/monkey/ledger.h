#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/storage/preference_values.h"

namespace purrlo::monkey {

// Keeps the books on what a player has earned, from the preferences as they stand on the disk:
// stars and best scores never fall, nothing owned is locked again, and coins fall only by the
// prices of what was bought in the meantime.
class Ledger {
 public:
  // The coins that each thing on sale costs, by the key that marks it owned, read from the
  // packaged catalogues.
  Ledger();

  // What a restart would find in that data folder; empty before the first save.
  static engine::PreferenceValues ReadSaved(const std::filesystem::path& dataFolder);

  // One line for each thing lost on the way from `before` to `after`; empty when nothing was.
  std::vector<std::string> Losses(const engine::PreferenceValues& before,
                                  const engine::PreferenceValues& after) const;

 private:
  // The coins that the newly owned things cost.
  int PricesOfNewlyOwned(const engine::PreferenceValues& before,
                         const engine::PreferenceValues& after) const;

  std::map<std::string, int, std::less<>> prices_;
};

}  // namespace purrlo::monkey
