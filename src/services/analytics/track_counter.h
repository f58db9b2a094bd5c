#pragma once

#include <string>
#include <string_view>

#include "engine/base/enum_names.h"
#include "services/analytics/analytics_events.h"

namespace purrlo::services {

// How often each counted event has happened on this install, kept in the preferences. The
// reports send the count with the event, and the menus and the banner read it to decide what to
// offer.
class TrackCounter {
 public:
  static constexpr std::string_view kKeyPrefix = "eventCount.";

  template <CountedEvent Event>
  static std::string BuildKey(Event event) {
    return std::string(kKeyPrefix) + std::string(engine::NameOf(event));
  }

  // Raises the count by one and returns it. The store saves it in its own time.
  template <CountedEvent Event>
  static int OnCounter(Event event) {
    return Raise(BuildKey(event));
  }

  template <CountedEvent Event>
  static int GetCounter(Event event) {
    return Read(BuildKey(event));
  }

  template <CountedEvent Event>
  static void SetCounter(Event event, int number) {
    Write(BuildKey(event), number);
  }

  // After the developers' fresh start: a player who has finished and failed a song twice, so that
  // the menu's buttons are all there. app/ calls it on GameSystem::OnDataCleared.
  static void OnDataCleared();

 private:
  static int Raise(const std::string& key);
  static int Read(const std::string& key);
  static void Write(const std::string& key, int number);
};

}  // namespace purrlo::services
