#pragma once

#include <functional>
#include <vector>

#include "devtools/collectibles.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace purrlo::devtools {

// Makes a thing where it stands every `delay` seconds, one of its templates at random, turned a
// quarter about x: they are built lying on their backs, and leave facing the viewer.
class Spawning : public Component {
 public:
  using Template = std::function<Collectibles&(Node& parent)>;

  static constexpr float kTurnAboutX = 90;

  explicit Spawning(std::vector<Template> collectObjects)
      : collectObjects(std::move(collectObjects)) {}

  // Game seconds between two things; the time of the frame that passes it is not carried over.
  float delay = 3;

  // One thing, once `delay` has passed.
  void Spawn();

  // Where the things come from: the spawner's own node, until told otherwise.
  Node* SpawnPosition() const { return spawnPosition.Get(); }
  void SetSpawnPosition(Node* place) { spawnPosition = place; }

 private:
  void OnStart() override { spawnPosition = GetNode(); }
  void OnFrame() override;

  Ref<Node> spawnPosition;
  std::vector<Template> collectObjects;
  // Game seconds since the last thing.
  float currentime = 0;
};

}  // namespace purrlo::devtools
