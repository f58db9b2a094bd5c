#pragma once

#include <string>
#include <vector>

#include "driver/simulation.h"
#include "engine/base/log.h"
#include "support/temp_folder.h"

namespace purrlo::test {

// What has to be there before a test's engine starts, and after it has stopped.
class Surroundings {
 public:
  Surroundings();

  const TempFolder& Data() const { return data_; }
  // All that was logged, also before a restart.
  const std::vector<std::string>& LogLines() const { return log_; }

 protected:
  // Gives the set-up this data folder, unless it names another.
  driver::SimulationSetup WithData(driver::SimulationSetup setup) const;

 private:
  TempFolder data_;
  std::vector<std::string> log_;
  Scope listening_;
};

// A running engine with an empty scene and a data folder of its own. The screen is 540x960 unless
// told otherwise, so a design pixel is half a pixel.
class TestEngine : public Surroundings, public driver::Simulation {
 public:
  TestEngine() : TestEngine(EngineSetup()) {}
  explicit TestEngine(EngineSetup engine, int framesPerSecond = 60);

 protected:
  explicit TestEngine(driver::SimulationSetup setup) : Simulation(WithData(std::move(setup))) {}
};

// The same with the real game in it.
class TestGame : public TestEngine {
 public:
  TestGame() : TestGame(EngineSetup()) {}
  explicit TestGame(EngineSetup engine, int framesPerSecond = 60);
};

}  // namespace purrlo::test
