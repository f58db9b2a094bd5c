#pragma once

#include <functional>

#include "core/records/cat_index.h"
#include "engine/base/event.h"

namespace purrlo::meta {

// What the shop's screen tells the scene behind it: the cats, their shelves and the room follow
// the shop as it opens, changes page and closes. The screen stands on a higher floor and raises
// these as its own (ShopScreen::OnShopOpen ...).
struct ShopScreenEvents {
  // The shop opened, after it noted the cats and the food in use.
  static inline Event<> OnShopOpen;
  // The shop closed, after its opener's callback.
  static inline Event<> OnShopClose;
  // The page of that index (tab order, the cats' page first) shows now.
  static inline Event<int> OnShopIndexChanged;
  // A food was picked on the food page, owned or only looked at.
  static inline Event<> OnFoodSelectedEvent;
};

// What the shop's cat page tells the two cats in the scene, which stand above the shop while it
// is open.
struct CharacterPageEvents {
  // Called once the pair has slid: whether the cat now in the middle is the left one.
  using SwitchDone = std::function<void(bool isLeft)>;

  // The page dresses the cat of that side now; the pair slides to bring it to the middle.
  static inline Event<core::CatIndex, SwitchDone> OnCharacterSwitch;
  // The player drags the pair sideways: pressed, moved (screen pixels from the press) and let go.
  static inline Event<> OnSwipeStartEvent;
  static inline Event<float> OnSwipeMoveEvent;
  static inline Event<> OnSwipeStopEvent;
};

}  // namespace purrlo::meta
