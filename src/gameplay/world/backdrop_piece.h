#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/draw/sorting.h"
#include "engine/draw/sprite_view.h"
#include "engine/scene/node.h"

namespace purrlo::gameplay {

// One picture of the room behind the cats, such as a wall or a table. A sprite holds its whole
// sheet in memory, so a piece makes its sprite only when it first shows, and lets go of it when
// it is hidden unless it is told to keep it.
class BackdropPiece {
 public:
  BackdropPiece(SpriteView& view, std::string sprite) : view_(view), sprite_(std::move(sprite)) {}

  // Null once it is gone.
  Node* Object() const;
  const std::string& SpriteName() const { return sprite_; }
  bool IsDressed() const;

  // Makes its sprite, without showing it.
  void Dress();
  void Show();
  void Hide(bool keepDressed);

 private:
  Ref<SpriteView> view_;
  std::string sprite_;
};

// A piece on a node of its own under `parent`, hidden and not yet dressed.
BackdropPiece AddBackdropPiece(Node& parent, std::string name, std::string sprite, Sorting sorting);

}  // namespace purrlo::gameplay
