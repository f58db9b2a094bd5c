#pragma once

#include <optional>

#include "core/network_time.h"
#include "core/single_instance.h"

namespace purrlo::core {

// Looks after the application as a whole: it caps the frame rate, remembers when the game was
// first opened, and tells the advertising provider when the game goes out of sight and back.
class ApplicationManager : public SingleInstance<ApplicationManager> {
 public:
  static constexpr const char* FIRST_OPEN_DATE_KEY = "first_open_date";
  static constexpr int kTargetFrameRate = 60;

  // The earliest launch on record. Nothing when none is, or when what is stored cannot be read, so
  // that the next launch records itself.
  static std::optional<TimePoint> GetFirstOpenDateTime();
  // Keeps the earlier of the stored date and the network time now.
  static void RecordFirstOpen();

 private:
  void OnCreate() override;
  void OnActivate() override;
};

ApplicationManager& BuildApplicationManager(Node& parent);

}  // namespace purrlo::core
