/*
 * Passes links out to xdg-open after checking how they begin, and keeps the link that the game was
 * started with. Open starts a routine that waits for the opener across frames and logs how it
 * failed, while OnOpened is raised without regard to that result.
 */
#include "engine/desktop/links.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/desktop/child_process.h"
#include "engine/scene/routine.h"
#include "engine/system/device.h"

namespace purrlo::engine {
namespace {

// A link may come from a server, and the opener would as gladly take a local file or an option.
constexpr std::string_view kSchemes[] = {"https://", "http://", "market://"};

PerRun<std::string> startLink;

// The link is taken by value, since the routine outlives the view that Open was given.
Routine HandToDesktop(std::string link) {
  ChildProcess opener({"xdg-open", link}, ChildProcess::Role::HandedOver);
  while (opener.IsRunning()) co_await NextFrame();
  if (opener.ExitCode() == ChildProcess::kNotStarted) {
    Log::Warning("Cannot open {}: xdg-open is not installed", link);
  } else if (opener.ExitCode() != 0) {
    Log::Warning("Cannot open {}: xdg-open ended with code {}", link, opener.ExitCode());
  }
}

}  // namespace

void Links::Open(std::string_view link) {
  const auto begins = [link](std::string_view scheme) { return link.starts_with(scheme); };
  if (std::ranges::none_of(kSchemes, begins)) {
    Log::Warning("Cannot open {}: it is neither a web page nor a store page", link);
    return;
  }
  Log::Info("Opening {}", link);
  if (Device::Current().hasDesktop) Routines::Start(ThisRun(), HandToDesktop(std::string(link)));
  OnOpened.Raise(link);
}

const std::string& Links::StartLink() {
  return *startLink;
}

void Links::SetStartLink(std::string link) {
  *startLink = std::move(link);
}

}  // namespace purrlo::engine
