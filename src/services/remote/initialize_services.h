#pragma once

#include <string>

#include "engine/scene/node.h"

namespace purrlo::services {

// Tells the online services, as the scene starts, which environment the game reports from, so
// that a test build's reports are kept apart from the players'.
class InitializeServices : public Component {
 public:
  static constexpr const char* kProduction = "production";

  explicit InitializeServices(std::string environment = kProduction)
      : environment(std::move(environment)) {}

  std::string environment;

 private:
  void OnStart() override;
};

}  // namespace purrlo::services
