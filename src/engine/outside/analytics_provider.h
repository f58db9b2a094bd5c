#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/lifetime.h"

namespace purrlo::engine {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

// Where the events go. It takes them at any time, and a failure to pass them on is its own affair.
class AnalyticsProvider {
 public:
  // Gets an empty text when all is well, and otherwise what is missing.
  using OnChecked = std::function<void(const std::string& fault)>;

  virtual ~AnalyticsProvider() = default;

  // Finds out whether it has what it needs to work. It answers once, in a later frame, unless
  // `owner` has ended; but it may take long, so start-up does not wait for it without a limit.
  virtual void CheckDependencies(Lifetime owner, OnChecked onChecked) = 0;

  // Such as "production" or "staging". It marks all that is reported from then on.
  virtual void SetEnvironment(const std::string& name) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void Report(const std::string& event, const AnalyticsParameters& parameters) = 0;
};

}  // namespace purrlo::engine
