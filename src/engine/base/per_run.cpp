#include "engine/base/per_run.h"

#include <vector>

namespace purrlo::engine {
namespace {

struct Run {
  Scope scope;
  std::vector<std::function<void()>> cleanUps;
};

Run& TheRun() {
  static Run run;
  return run;
}

}  // namespace

Lifetime ThisRun() {
  return TheRun().scope;
}

void AtEndOfRun(std::function<void()> cleanUp) {
  TheRun().cleanUps.push_back(std::move(cleanUp));
}

void EndRun() {
  Run& run = TheRun();
  run.scope.Renew();
  // A destructor may wake a state that is already gone, which then joins the list again.
  while (!run.cleanUps.empty()) {
    const std::function<void()> cleanUp = std::move(run.cleanUps.back());
    run.cleanUps.pop_back();
    cleanUp();
  }
}

}  // namespace purrlo::engine
