#include "engine/engine.h"

#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "engine/system/application.h"
#include "engine/system/config.h"
#include "engine/system/resources.h"

namespace purrlo::engine {

Engine::Engine(const EngineSetup& setup) {
  Device::Current() = setup.device;
  Random::Seed(setup.seed);
  if (!setup.assetFolder.empty()) Resources::UseFolder(setup.assetFolder);
  Config::Load(Resources::Path("config.json"));
  if (!setup.configFile.empty()) Config::Load(setup.configFile);
}

Engine::~Engine() {
  Application::OnQuit.Raise();
  Scenes::DestroyAll();
}

Engine::RunGuard::~RunGuard() {
  EndRun();
}

void Engine::Step(double realSeconds) {
  Time::BeginFrame(realSeconds);
  Scenes::ContinueLoading();
  Hooks::RunStarts();
  Hooks::RunFrames();
  Routines::ResumeDue();
  Hooks::RunLateFrames();
  Routines::ResumeAtEndOfFrame();
  Hooks::FinishDestruction();
}

}  // namespace purrlo::engine
