#pragma once

#include "core/badges/notification_counter.h"
#include "services/game_facts.h"

namespace purrlo::app {

// What analytics and advertising read of the floors above them, as far as those floors exist.
class ReportedFacts : public services::GameFacts {
 public:
  bool IsTutorial() override;
};

// What waits behind the badges, as far as the floors that own the items exist.
class BadgeCounts : public core::NotificationCounter {
 public:
  int NewSongs() override;
  int NewSongsIn(const std::string& category) override;
};

}  // namespace purrlo::app
