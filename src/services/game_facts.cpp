/*
 * Holds the one GameFacts object that Current hands out and Use replaces.
 */
#include "services/game_facts.h"

#include "engine/base/per_run.h"

namespace purrlo::services {
namespace {

struct State {
  std::unique_ptr<GameFacts> facts = std::make_unique<GameFacts>();
};
PerRun<State> state;

}  // namespace

GameFacts& GameFacts::Current() {
  return *state->facts;
}

void GameFacts::Use(std::unique_ptr<GameFacts> facts) {
  // Destroys the former object, so references taken from Current earlier no longer hold. facts
  // must not be null, as Current dereferences it unchecked.
  state->facts = std::move(facts);
}

}  // namespace purrlo::services
