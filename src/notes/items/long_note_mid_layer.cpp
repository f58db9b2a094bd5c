/*
 * Keeps the state of one piece of a long note's body while it moves between play and its pool. A
 * piece shown or hidden in play changes only its sprite's alpha, and a tail also waits for its
 * note's bite to be clipped by the scene's mask. Going back to the pool drops the role, the mask
 * and the subscription, so that the next note starts without them.
 */
#include "notes/items/long_note_mid_layer.h"

#include <fmt/core.h>

#include "core/game_system.h"
#include "engine/scene/node.h"
#include "notes/items/falling_item.h"
#include "notes/items/note_pool_base.h"
#include "notes/items/tail_sprite_mask_scale_with_screen.h"

namespace purrlo::notes {

using core::GameSystem;
using core::LogLevel;

namespace {

int ParentIndex(const Node& piece) {
  const FallingItem* note =
      piece.Parent() != nullptr ? piece.Parent()->Get<FallingItem>() : nullptr;
  return note != nullptr && note->NoteData() != nullptr ? note->NoteData()->index : -1;
}

}  // namespace

// Hiding sets the alpha to 0 and leaves the node active. A line tail has no sprite here, so
// nothing happens for it.
void LongNoteMidLayer::UpdateUI() {
  if (!useSpriteRenderer || spriteRenderer == nullptr) return;
  spriteRenderer->SetAlpha(isUITexture ? 1 : 0);
}

void LongNoteMidLayer::SetIsUITexture(bool isShown) {
  isUITexture = isShown;
  UpdateUI();
}

void LongNoteMidLayer::SetLayer(LayerMode mode) {
  layer = mode;
}

void LongNoteMidLayer::SetOneTail(Event<>& noteCatHit) {
  SetLayer(LayerMode::OneTail);
  // Listening through role_ ties the subscription to this use of the piece, so a bite into an
  // earlier note cannot mask it after reuse.
  noteCatHit.Listen(role_, [this] { OnHitCatOneTailLayerMaskSprite(); });
}

void LongNoteMidLayer::OnHitCatOneTailLayerMaskSprite() {
  if (!useSpriteRenderer || spriteRenderer == nullptr) {
    GameSystem::Log(
        fmt::format("{} Hit cat, in mid layer, but we use Line Renderer Cannot hide mask",
                    ParentIndex(GetNode())),
        LogLevel::Warning);
    return;
  }
  GameSystem::Log(fmt::format("{} Hit cat, in mid layer", ParentIndex(GetNode())), LogLevel::Debug);
  // With no mask in the scene the tail stays whole.
  if (TailSpriteMaskScaleWithScreen* mask = TailSpriteMaskScaleWithScreen::Instance()) {
    spriteRenderer->ShowOnly(MaskSide::Outside, mask->Mask());
  }
}

// A piece that no pool made, such as the one on a candy line, has no home and is destroyed.
void LongNoteMidLayer::TryRelease() {
  if (NotePoolBase<LongNoteMidLayer>* home = pool.Get()) {
    home->Release(*this);
  } else {
    GetNode().Destroy();
  }
}

void LongNoteMidLayer::SetPool(NotePoolBase<LongNoteMidLayer>& home) {
  pool = home;
}

void LongNoteMidLayer::ShowUnmasked() {
  if (useSpriteRenderer && spriteRenderer != nullptr) spriteRenderer->ClearMask();
}

void LongNoteMidLayer::OnTakenFromPool() {
  ShowUnmasked();
}

void LongNoteMidLayer::OnReleaseToPool() {
  isUITexture = false;
  isLogic = false;
  ShowUnmasked();
  role_.Renew();
  SetLayer(LayerMode::None);
}

}  // namespace purrlo::notes
