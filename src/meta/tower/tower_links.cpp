/*
 * Holds one TowerLinks per run, the plain base until Use replaces it, which ends references taken
 * earlier from Current.
 */
#include "meta/tower/tower_links.h"

#include "engine/base/per_run.h"

namespace purrlo::meta {
namespace {

struct State {
  std::unique_ptr<TowerLinks> links = std::make_unique<TowerLinks>();
};
PerRun<State> state;

}  // namespace

TowerLinks& TowerLinks::Current() {
  return *state->links;
}

void TowerLinks::Use(std::unique_ptr<TowerLinks> links) {
  state->links = std::move(links);
}

}  // namespace purrlo::meta
