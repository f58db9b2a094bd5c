#include "engine/platform/window_loop.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iomanip>
#include <thread>

#include "engine/base/log.h"

#include "engine/net/reachability.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/renderer.h"
#include "engine/storage/folder_lock.h"
#include "engine/system/application.h"

namespace purrlo::engine {
namespace {

// Sleeps between frames. Where the display's own rhythm holds the frames back, it finds itself
// late and sleeps not at all.
class Pacer {
 public:
  // Returns the seconds since the frame before.
  double WaitForFrame() {
    const auto period = Steady::duration(std::chrono::seconds(1)) / Application::TargetFrameRate();
    due_ = std::max(due_ + period, Steady::now());
    std::this_thread::sleep_until(due_);
    const Steady::time_point now = Steady::now();
    return std::chrono::duration<double>(now - std::exchange(last_, now)).count();
  }

 private:
  using Steady = std::chrono::steady_clock;

  Steady::time_point last_ = Steady::now();
  Steady::time_point due_;
};

// Writes the moment at which each frame begins, in seconds of the system's monotonic clock, so
// that a measuring script can set them beside what it saw itself.
class FrameLog {
 public:
  explicit FrameLog(const std::string& path) {
    if (path.empty()) return;
    file_.open(path);
    file_ << std::fixed << std::setprecision(6);
  }

  void Mark() {
    if (!file_.is_open()) return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    file_ << std::chrono::duration<double>(now).count() << '\n';
  }

 private:
  std::ofstream file_;
};

// Pictures are read whole, handed to the graphics device and freed at once. Blocks of this size or
// more are mapped for themselves and go back to the system when freed. Otherwise the allocator
// raises that bound to the largest block freed so far, and the pictures after it leave holes in the
// heap that the process keeps.
constexpr int kMappedBlockBytes = 1 << 20;

bool HasTouchScreen() {
  for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
    if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
  }
  return false;
}

}  // namespace

void RunInWindow(const WindowSetup& window, EngineSetup setup, const std::function<void()>& start) {
  // Before there is a window, which would take the focus from the copy that is being played.
  FolderLock::CheckFree(setup.dataFolder);
  mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
  const std::unique_ptr<Renderer> renderer = Renderer::OnDisplay(window.title, window.size);
  // A window that opens shows nothing of its own; the game's first frame takes a moment to read.
  DrawList blank;
  blank.Restart(renderer->ScreenSize(), window.firstColor);
  renderer->Draw(blank);
  renderer->Present();
  Log::Info("First frame shown");
  setup.device.SetScreen(renderer->ScreenSize());
  setup.device.hasTouchScreen = HasTouchScreen();
  setup.audio.output = AudioSetup::Output::Real;
  setup.device.hasDesktop = true;
  setup.device.utcOffset = Device::LocalUtcOffset();

  Engine engine(setup);
  WatchReachability();
  start();

  EventPump events(renderer->ScreenSize());
  Pacer pacer;
  FrameLog frameLog(window.frameLog);
  bool isFirstFrame = true;
  while (!Application::IsQuitting()) {
    const double seconds = pacer.WaitForFrame();
    frameLog.Mark();
    events.Pump();
    Device::Current().zoom = renderer->Zoom();
    engine.Step(seconds);
    if (Application::IsPaused()) continue;
    renderer->Draw(engine.LastFrame());
    renderer->Present();
    if (std::exchange(isFirstFrame, false)) Log::Info("The game's first frame shown");
  }
}

}  // namespace purrlo::engine
