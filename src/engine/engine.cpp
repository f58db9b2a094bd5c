/*
 * Starts, steps and ends one run, mostly by calling the engine's static services in a set order. A
 * frame goes from input through game logic and layout to the draw list. At the end, quitting is
 * announced and the scenes are destroyed before the preferences are saved, so that changes made by
 * either are still kept.
 */
#include "engine/engine.h"

#include <exception>

#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/desktop/links.h"
#include "engine/desktop/quit_signals.h"
#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "engine/outside/ads.h"
#include "engine/physics/triggers.h"
#include "engine/scene/scenes.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/system/application.h"
#include "engine/system/config.h"
#include "engine/system/resources.h"
#include "engine/text/glyph_cache.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_router.h"

namespace purrlo::engine {

Engine::Engine(const EngineSetup& setup) {
  Device::Current() = setup.device;
  Random::Seed(setup.seed);
  if (!setup.dataFolder.empty()) {
    DataFolder::Use(setup.dataFolder);
    Preferences::Open(DataFolder::Root());
  }
  Links::SetStartLink(setup.startLink);
  // The folder has to be chosen before Resources::Path is first asked for a file below.
  if (!setup.assetFolder.empty()) Resources::UseFolder(setup.assetFolder);
  Config::Load(Resources::Path("config.json"));
  if (!setup.configFile.empty()) Config::Load(setup.configFile);

  Audio::Start(setup.audio);
  PointerRouter::Connect();
  Application::OnFocusChanged.Listen(ThisRun(), [](bool hasFocus) {
    if (!hasFocus) Input::ReleaseAll();
  });
}

Engine::~Engine() {
  Application::OnQuit.Raise();
  Scenes::DestroyAll();
  // An exception may have cut a frame short, halfway through a purchase.
  if (std::uncaught_exceptions() == 0) Preferences::CommitAndBackUp();
}

// The guard is the engine's first member, so it is destroyed last, after the destructor's body and
// the drawer. A member that is already built is also destroyed when the constructor's body throws,
// though ~Engine does not run then.
Engine::RunGuard::~RunGuard() {
  EndRun();
}

void Engine::Step(double realSeconds) {
  if (QuitSignals::HasArrived()) Application::Quit();
  Time::BeginFrame(realSeconds);
  Audio::BeginFrame();
  Scenes::ContinueLoading();
  Ads::Deliver();
  // Comes before the hooks, so that they see this frame's touches and keys.
  Input::Dispatch();
  Triggers::Check();
  Hooks::RunStarts();
  Hooks::RunFrames();
  Routines::ResumeDue();
  Tweens::Advance();
  Hooks::RunLateFrames();
  Hooks::RunStarts();  // What appeared during this frame must not be drawn before it has started.
  // Layout waits until hooks, routines and tweens have made their changes, and precedes drawing.
  Arranger::ArrangeAll();
  Routines::ResumeAtEndOfFrame();
  Hooks::FinishDestruction();
  Preferences::EndFrame();

  GlyphCache::Trim();
  drawer_.Draw(Scenes::Root());
}

}  // namespace purrlo::engine
