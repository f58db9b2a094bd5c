/*
 * Adds up frame time and builds a random template whenever the sum passes the delay.
 */
#include "devtools/spawning.h"

#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "engine/system/time.h"

namespace purrlo::devtools {

void Spawning::OnFrame() {
  currentime += Time::Delta();
  Spawn();
}

void Spawning::Spawn() {
  if (currentime <= delay) return;
  // Cleared before the place is checked, so a missing place waits another full delay.
  currentime = 0;
  Node* at = spawnPosition.Get();
  if (collectObjects.empty() || at == nullptr || at->Parent() == nullptr) return;
  const Template& build = Random::ForLooks().Pick(collectObjects);
  Collectibles& thing = engine::Spawn(build, *at->Parent());
  thing.GetNode().SetWorldPosition(at->WorldPosition());
  thing.Place().turnAboutX += kTurnAboutX;
}

}  // namespace purrlo::devtools
