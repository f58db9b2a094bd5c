#pragma once

#include "engine/outside/analytics_provider.h"
#include "engine/outside/attribution_provider.h"

// The providers that the game comes with. Both write lines of JSON into "analytics.jsonl" in the
// data folder, and nothing leaves the machine.
namespace purrlo::engine {

class LocalAnalytics : public AnalyticsProvider {
 public:
  // All it needs is a file that it can write.
  void CheckDependencies(Lifetime owner, OnChecked onChecked) override;
  void SetEnvironment(const std::string& name) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void Report(const std::string& event, const AnalyticsParameters& parameters) override;
};

class LocalAttribution : public AttributionProvider {
 public:
  // Made at random, and kept in the file "install_id".
  std::string InstallId() override;
  void ReportAdRevenue(const AdRevenue& revenue) override;

 private:
  std::string installId_;
};

}  // namespace purrlo::engine
