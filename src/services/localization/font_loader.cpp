/*
 * Asks the asset loader for a font file and, beside it, runs a routine that looks each frame at
 * the progress and the time limit. The two meet in a shared Handle: the load's callbacks write the
 * share and the done flag, and the routine reads them. A time-out reports a failure but does not
 * cancel the load, so a later answer still reaches Finish. The start of the wait belongs to the
 * loader, not to the handle.
 */
#include "services/localization/font_loader.h"

#include <filesystem>

#include "engine/base/log.h"
#include "engine/net/asset_loader.h"
#include "engine/scene/scenes.h"
#include "engine/system/resources.h"
#include "services/localization/localization_log.h"

namespace purrlo::services {
namespace {

using core::LogLevel;

// A download that is not the font it should be fails like one that never came, and goes, so that
// the next request fetches it again.
std::optional<Font> OpenFont(const std::filesystem::path& file, const FontSource& source) {
  // The font's constructor reads the file and throws AssetError when it cannot use it; callers see
  // only an empty result.
  try {
    return Font(file, source.face);
  } catch (const AssetError& error) {
    Log::Warning("{}", error.what());
    AssetLoader::Discard(source.address);
    return std::nullopt;
  }
}

}  // namespace

struct FontLoader::Handle {
  FontSource source;
  OnProgress onProgress;
  OnEnded onEnded;
  // Ending it releases the request.
  Scope owner;
  float progress = 0;
  bool isDone = false;
  bool isTimedOut = false;
};

void FontLoader::Request(const FontSource& source, OnProgress onProgress, OnEnded onEnded) {
  LogLocalization(" load font async", LogLevel::Debug);
  auto handle = std::make_shared<Handle>();
  handle->source = source;
  handle->onProgress = std::move(onProgress);
  handle->onEnded = std::move(onEnded);
  handles_.push_back(handle);
  whenStartedCountingTimeout_ = Scenes::TimeSinceLoad();

  const Ref<FontLoader> loader(*this);
  AssetLoader::Load(handle->owner,
                    {.address = source.address,
                     .onProgress = [handle](float share) { handle->progress = share; },
                     .onDone =
                         [loader, handle](const std::optional<std::filesystem::path>& file) {
                           // Set before Finish runs, so that WatchTime neither reports progress
                           // nor times out once the answer is in.
                           handle->isDone = true;
                           if (loader) loader->Finish(handle, file);
                         }});
  StartRoutine(WatchTime(loader, handle));
}

Routine FontLoader::WatchTime(Ref<FontLoader> loader, std::shared_ptr<Handle> handle) {
  while (!handle->isDone) {
    const double waited = Scenes::TimeSinceLoad() - loader->whenStartedCountingTimeout_;
    // kNotTiming is the largest double, which makes `waited` hugely negative, so the limit cannot
    // be passed while nothing is timed. With a start at 5 s, the request is given up in the first
    // frame after 25.01 s.
    if (waited > kTimeoutSeconds + kTimeoutMargin) {
      loader->whenStartedCountingTimeout_ = kNotTiming;
      handle->isTimedOut = true;
      loader->Fail(handle, true);
      co_return;
    }
    if (handle->onProgress) handle->onProgress(handle->progress);
    co_await NextFrame();
  }
}

void FontLoader::Finish(const std::shared_ptr<Handle>& handle,
                        const std::optional<std::filesystem::path>& file) {
  whenStartedCountingTimeout_ = kNotTiming;
  std::optional<Font> font = file ? OpenFont(*file, handle->source) : std::nullopt;
  if (!font) {
    Fail(handle, false);
    return;
  }
  LogLocalization(" Downloading Font " + handle->source.address + " completed SUCCESS",
                  LogLevel::Warning);
  handle->onEnded({.font = font, .timedOut = handle->isTimedOut});
}

void FontLoader::Fail(const std::shared_ptr<Handle>& handle, bool timedOut) {
  if (timedOut) {
    // The load's callbacks share the handle, so it outlives its place in the list and a late
    // answer still finds its `onEnded`.
    const bool wasListed = std::erase(handles_, handle) > 0;
    LogLocalization(fmt::format(" download timeout in {} sec, removed in list = {}",
                                kTimeoutSeconds, wasListed),
                    LogLevel::Warning);
  }
  LogLocalization(" Downloading Font completed FAILURE", LogLevel::Warning);
  handle->onEnded({.font = std::nullopt, .timedOut = timedOut});
}

void FontLoader::OnDestroy() {
  for (const std::shared_ptr<Handle>& handle : handles_) {
    LogLocalization(" Release handle " + handle->source.address, LogLevel::Debug);
    // Clearing the list alone might not end the scope, because the callbacks and the routine can
    // hold the handle too.
    handle->owner.Renew();
  }
  handles_.clear();
}

}  // namespace purrlo::services
