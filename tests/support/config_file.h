#pragma once

#include "engine/base/json.h"
#include "engine/base/namespace.h"
#include "engine/engine.h"
#include "support/temp_folder.h"

namespace purrlo::test {

// Settings as --config gives them. A test's engine contacts only the hosts that they name.
class ConfigFile {
 public:
  explicit ConfigFile(const Json& settings) { Change(settings); }

  // For an engine that starts or restarts from now on.
  void Change(const Json& settings) { path_ = folder_.Write("config.json", settings.dump()); }

  const std::filesystem::path& Path() const { return path_; }
  EngineSetup Setup() const { return {.configFile = path_}; }

 private:
  TempFolder folder_;
  std::filesystem::path path_;
};

}  // namespace purrlo::test
