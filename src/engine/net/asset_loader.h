#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/lifetime.h"

namespace purrlo::engine {

struct AssetRequest {
  // The name of a packaged file, such as "fonts/NotoSansCJK-Bold.ttc".
  std::string address;
  // From 0 to 1, once a frame while it is being downloaded.
  std::function<void(float)> onProgress;
  // Exactly once, in a later frame, with the file to open. After a failure there is none, and the
  // log says why.
  std::function<void(std::optional<std::filesystem::path>)> onDone;
};

// Provides the assets that a deployment may leave out of the package. An address means the packaged
// file, unless the setting "assetUrls" gives it a URL; then it is downloaded once and kept.
class AssetLoader {
 public:
  // Ending `owner` releases the request: it stops, and calls nobody.
  static void Load(Lifetime owner, AssetRequest request);

  // Deletes a download that proved unreadable, so that the next Load fetches it again.
  static void Discard(const std::string& address);
};

}  // namespace purrlo::engine
