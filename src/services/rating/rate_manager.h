#pragma once

#include <memory>
#include <string>

#include "core/queues/queue_action.h"
#include "core/single_instance.h"
#include "core/states/game_state.h"

namespace purrlo::services {

// Asks now and then for a rating in the store. It counts the songs completed since the last
// prompt, says when the next one is due, and stops asking for good after a full rating or a
// second "later".
class RateManager : public core::SingleInstance<RateManager> {
 public:
  static constexpr const char* KEY_RECORD = "rate_record_count";
  static constexpr const char* KEY_SKIP = "rate_skip_count";
  // At this many "later"s the prompt never comes again.
  static constexpr int maxSkipCount = 2;
  // Songs completed since the last prompt before the next one, by the "later"s so far.
  static constexpr int kSongsBeforeFirstPrompt = 3;
  static constexpr int kSongsAfterOneSkip = 9;
  // The deployment setting that names the game in the store.
  static constexpr const char* kPackageIdSetting = "storePackageId";
  static constexpr const char* kStoreLink = "market://details?id=";

  static void Init();
  static void SaveData();
  static void AddRecord(int count);
  static bool CheckForShowRate();
  // Starts the count again and queues the prompt on the home queue.
  static void RequestShowRate();
  static void ShowRatePopup();
  // Lets the home queue move on from the prompt.
  static void FinishShowRate();
  static void DoNotShowAgain();
  static void RemindLater();
  // Ends the prompting and opens the game's page in the store.
  static void GoRating();
  static std::string StoreLink();

  static int RecordCount();
  static int SkipCount();

  void OnGameStateChanged(core::GameState state);

 private:
  void OnCreate() override;
  void OnActivate() override;
};

RateManager& BuildRateManager(Node& parent);

}  // namespace purrlo::services
