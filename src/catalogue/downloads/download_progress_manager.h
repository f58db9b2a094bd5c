#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace purrlo::catalogue {

// One download that someone follows: its name, how far it is, and whether it is over.
struct DownloadProgress {
  DownloadProgress(std::string progressName, float progress, bool finished)
      : _progressName(std::move(progressName)), _progress(progress), _finished(finished) {}

  std::string _progressName;
  // From 0 to 1.
  float _progress;
  bool _finished;
};

// Keeps the download pop-up up while any of the downloads it is given runs, and hides it once
// the last is over. One exists per scene: a second copy destroys itself.
class DownloadProgressManager : public Component {
 public:
  using Progress = std::shared_ptr<DownloadProgress>;

  static DownloadProgressManager* Instance();

  void AddDownloadProgress(Progress progress);
  // Only one that is over; false otherwise.
  bool RemoveFinishedDownloadProgress(const Progress& progress);
  void RemoveDownloadProgress(const Progress& progress);
  void OnAllDownloadProgressesFinish();

  const std::vector<Progress>& Progresses() const { return _downloadProgresses; }

 private:
  void OnCreate() override;
  void OnFrame() override { CheckProgresses(); }
  void CheckProgresses();

  std::vector<Progress> _downloadProgresses;
  bool _isCheckingProgress = false;
};

// The ring of a song cell that fills as its preview downloads.
class PreviewDownloadProgress : public Component {
 public:
  explicit PreviewDownloadProgress(Image& percentageCircle) : _percentageCircle(percentageCircle) {}

  void SetProgress(float progress) { _percentageCircle.fill = progress; }

 private:
  Image& _percentageCircle;
};

}  // namespace purrlo::catalogue
