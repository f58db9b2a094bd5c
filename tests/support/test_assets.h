#pragma once

#include <string_view>

#include "engine/engine.h"
#include "support/temp_folder.h"

namespace purrlo::test {

// The game's assets in a folder where a test may add files and spoil them.
class TestAssets {
 public:
  TestAssets();

  void Write(std::string_view name, std::string_view content) const;
  EngineSetup Setup() const { return {.assetFolder = folder_.Path()}; }

 private:
  TempFolder folder_;
};

}  // namespace purrlo::test
