#pragma once

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/text/font.h"

namespace purrlo::services {

// Where a font comes from: a file, by the asset loader's address, and its face in that file.
struct FontSource {
  std::string address;
  int face = 0;
};

// Fetches the fonts that may have to be downloaded, and gives up waiting for one after 20 s. A font
// that comes after all is still handed over, marked as late.
class FontLoader : public Component {
 public:
  // On the clock of the current scene's game time.
  static constexpr double kTimeoutSeconds = 20;
  static constexpr double kTimeoutMargin = 0.01;

  struct Outcome {
    // Only when it succeeded.
    std::optional<Font> font;
    // It was given up on. When the font then comes after all, it comes with this set.
    bool timedOut = false;
  };
  using OnProgress = std::function<void(float)>;
  using OnEnded = std::function<void(const Outcome&)>;

  // `onProgress` hears the share fetched each frame until it ends. `onEnded` hears once when it has
  // come, failed or timed out; after a time-out, once more when the loader answers after all.
  void Request(const FontSource& source, OnProgress onProgress, OnEnded onEnded);

 private:
  struct Handle;
  static constexpr double kNotTiming = std::numeric_limits<double>::max();

  void OnDestroy() override;
  static Routine WatchTime(Ref<FontLoader> loader, std::shared_ptr<Handle> handle);
  void Finish(const std::shared_ptr<Handle>& handle,
              const std::optional<std::filesystem::path>& file);
  void Fail(const std::shared_ptr<Handle>& handle, bool timedOut);

  // The requests made so far, released when the game quits. One that timed out leaves the list.
  std::vector<std::shared_ptr<Handle>> handles_;
  // When the request under way began. One start serves all: a new request restarts it, and any
  // request that ends stops it.
  double whenStartedCountingTimeout_ = kNotTiming;
};

}  // namespace purrlo::services
