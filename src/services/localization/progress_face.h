#pragma once

namespace purrlo::services {

// What shows how far a download is, as the pop-up of a language's fonts does, for the manager
// that fetches them.
class ProgressFace {
 public:
  virtual ~ProgressFace() = default;
  // From 0 to 1.
  virtual void SetProgress(float progress) = 0;
};

}  // namespace purrlo::services
