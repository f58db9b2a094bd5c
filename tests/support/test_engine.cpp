/*
 * Sets up a test's simulation on top of Surroundings, the first base, so that the log listener and
 * the data folder exist before the engine starts and outlive it.
 */
#include "support/test_engine.h"

#include "app/game.h"

namespace purrlo::test {

Surroundings::Surroundings() {
  Log::OnLine.Listen(listening_,
                     [this](Severity, std::string_view line) { log_.emplace_back(line); });
}

driver::SimulationSetup Surroundings::WithData(driver::SimulationSetup setup) const {
  // An empty name means none was chosen; a folder that the test named stays.
  if (setup.engine.dataFolder.empty()) setup.engine.dataFolder = data_.Path();
  return setup;
}

TestEngine::TestEngine(EngineSetup engine, int framesPerSecond)
    : TestEngine(driver::SimulationSetup{std::move(engine), framesPerSecond}) {}

TestGame::TestGame(EngineSetup engine, int framesPerSecond)
    : TestEngine(driver::SimulationSetup{std::move(engine), framesPerSecond, app::LaunchGame}) {}

}  // namespace purrlo::test
