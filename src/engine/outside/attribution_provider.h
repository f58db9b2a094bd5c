#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace purrlo::engine {

struct AdRevenue {
  // Who paid for the advertisement, and who brought it to the game.
  std::string network;
  std::string mediator;
  double amount = 0;
  std::string currency;
  std::vector<std::pair<std::string, std::string>> details;
};

// Tells installs apart, and learns what each has earned.
class AttributionProvider {
 public:
  virtual ~AttributionProvider() = default;

  // The same in every run, until the player's data is deleted.
  virtual std::string InstallId() = 0;
  virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace purrlo::engine
