/*
 * Creates a sprite on first need and drops it on hiding, with the view's own sprite serving as the
 * record of whether the piece is dressed.
 */
#include "gameplay/world/backdrop_piece.h"

namespace purrlo::gameplay {

Node* BackdropPiece::Object() const {
  SpriteView* view = view_.Get();
  return view != nullptr ? &view->GetNode() : nullptr;
}

bool BackdropPiece::IsDressed() const {
  const SpriteView* view = view_.Get();
  return view != nullptr && static_cast<bool>(view->sprite);
}

// An existing sprite is kept, so repeated calls cost nothing.
void BackdropPiece::Dress() {
  SpriteView* view = view_.Get();
  if (view != nullptr && !view->sprite) view->sprite = Sprite(sprite_);
}

void BackdropPiece::Show() {
  Dress();
  if (Node* object = Object()) object->SetActive(true);
}

// The node is switched off before the sprite goes, so an active piece is never left without its
// picture here.
void BackdropPiece::Hide(bool keepDressed) {
  SpriteView* view = view_.Get();
  if (view == nullptr) return;
  view->GetNode().SetActive(false);
  if (!keepDressed) view->sprite = {};
}

BackdropPiece AddBackdropPiece(Node& parent, std::string name, std::string sprite,
                               Sorting sorting) {
  Node& node = parent.AddChild(std::move(name));
  node.SetActive(false);
  return {node.Add<SpriteView>(Sprite(), sorting), std::move(sprite)};
}

}  // namespace purrlo::gameplay
