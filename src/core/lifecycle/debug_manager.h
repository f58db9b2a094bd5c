#pragma once

#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace purrlo::core {

// Shows the on-screen log to developers: exactly while both the admin mode and the setting
// "ShowDebugLogs" are on, as the settings were last applied.
class DebugManager : public Component {
 public:
  explicit DebugManager(Node& debugLogs) : debugLogs_(debugLogs) {}

  void LoadSettings();

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnStart() override { LoadSettings(); }

  Ref<Node> debugLogs_;
};

}  // namespace purrlo::core
