#pragma once

#include <memory>
#include <string>

namespace purrlo::core {

// How many items wait behind the badges. The items belong to the shop, the song list, the daily
// reward, the themes and the tower, which live on the floors above; app/ plugs them in. Until
// then nothing waits.
class NotificationCounter {
 public:
  virtual ~NotificationCounter() = default;

  virtual int CharactersWaiting() { return 0; }
  virtual int FoodWaiting() { return 0; }
  virtual bool IsDailyRewardAvailable() { return false; }
  virtual int NewSongs() { return 0; }
  // The new songs of one category that the player has not seen yet.
  virtual int NewSongsIn(const std::string& /*category*/) { return 0; }
  virtual int ThemesWaiting() { return 0; }
  virtual int FloorsWaiting() { return 0; }

  static NotificationCounter& Current();
  static void Use(std::unique_ptr<NotificationCounter> counter);
};

}  // namespace purrlo::core
