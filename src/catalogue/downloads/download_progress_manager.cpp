/*
 * Watches a list of shared progress records and hides the download pop-up when the last one leaves
 * it. Whoever runs a download keeps the same record and updates it; the manager looks at the list
 * on each frame and drops what is over. A flag, kept in step with the list, lets frames with
 * nothing to watch return at once.
 */
#include "catalogue/downloads/download_progress_manager.h"

#include <algorithm>

#include "core/game_system.h"
#include "core/popups/popup_manager.h"
#include "engine/base/per_run.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace purrlo::catalogue {
namespace {

using core::GameSystem;
using core::LogLevel;

PerRun<Ref<DownloadProgressManager>> instance;

// Either sign is enough, so a download that stops at 0.4 is dropped once `_finished` is set.
bool IsOver(const DownloadProgress& progress) {
  return progress._progress >= 1 || progress._finished;
}

}  // namespace

DownloadProgressManager* DownloadProgressManager::Instance() {
  return instance->Get();
}

void DownloadProgressManager::OnCreate() {
  if (Instance() != nullptr && Instance() != this) {
    GetNode().Destroy();
    return;
  }
  *instance = *this;
}

// The record must not be null, since CheckProgresses reads every entry.
void DownloadProgressManager::AddDownloadProgress(Progress progress) {
  _downloadProgresses.push_back(std::move(progress));
  GameSystem::Log("Added progress", LogLevel::Debug);
  _isCheckingProgress = true;
}

void DownloadProgressManager::CheckProgresses() {
  if (!_isCheckingProgress) return;
  // remove_if moves the records still running to the front and returns the rest, which the erase
  // below cuts off.
  const auto over = std::ranges::remove_if(
      _downloadProgresses, [](const Progress& progress) { return IsOver(*progress); });
  if (over.empty()) return;
  _downloadProgresses.erase(over.begin(), over.end());
  _isCheckingProgress = !_downloadProgresses.empty();
  // Reached only on the frame that empties the list; the cleared flag keeps later frames from
  // hiding a pop-up shown for something else.
  if (!_isCheckingProgress) core::PopupManager::HideDownload();
}

bool DownloadProgressManager::RemoveFinishedDownloadProgress(const Progress& progress) {
  // Compares pointers, not contents: another record with the same name is not found.
  const auto found = std::ranges::find(_downloadProgresses, progress);
  if (found == _downloadProgresses.end()) {
    GameSystem::Log("Remove Progress that is not in the list.", LogLevel::Warning);
    return false;
  }
  // Asks for the flag itself; a progress of 1 is not enough here, unlike in IsOver.
  if (!(*found)->_finished) {
    GameSystem::Log("Remove progress that is not finished.", LogLevel::Warning);
    return false;
  }
  _downloadProgresses.erase(found);
  _isCheckingProgress = !_downloadProgresses.empty();
  return true;
}

void DownloadProgressManager::RemoveDownloadProgress(const Progress& progress) {
  std::erase(_downloadProgresses, progress);
  _isCheckingProgress = !_downloadProgresses.empty();
  if (!_isCheckingProgress) core::PopupManager::HideDownload();
}

void DownloadProgressManager::OnAllDownloadProgressesFinish() {
  core::PopupManager::HideDownload();
}

}  // namespace purrlo::catalogue
