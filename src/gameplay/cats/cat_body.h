#pragma once

#include "engine/scene/node.h"
#include "gameplay/cats/cat_face_animation.h"
#include "gameplay/cats/cat_skin_setup.h"
#include "gameplay/cats/cat_vfx.h"
#include "gameplay/cats/character_animation.h"
#include "gameplay/input/cat_movement.h"

namespace purrlo::gameplay {

// How a cat view outside play is made: a shop cell, a skin panel, the tower, the daily reward.
struct CatViewSetup {
  // On a canvas, where a view can be tinted.
  bool isInterface = false;
  // Shows the loading loop until it is dressed.
  bool loading = false;
  // Naps at the end of a song, when the cat is one that naps.
  bool naps = false;
};

// A cat that an owner dresses and tells what to do, with its origin between the cat's feet. It
// shows nothing until it is dressed with SetSkin.
CharacterAnimation& BuildCatView(Node& parent, const CatViewSetup& setup);

// The parts of one gameplay cat's body.
struct CatBody {
  CharacterAnimation& animation;
  CatSkinSetup& skin;
  CatVFX& vfx;
  // Switched off: the older face, which the skeletons replaced.
  CatFaceAnimation& oldFace;
};

// The animated body of one of the two gameplay cats, under `cat`, whose origin is between the
// cat's feet: a skeleton for each family and the napping figure, the eating effects with the
// praise word, and the puff of a change of skin. It wears the shop's cat of its side, follows the
// game state by itself, and hears its bites once it is connected to the cat's eating triggers.
CatBody BuildGameplayCatBody(Node& cat, bool isLeft);
// The same, on the side of the cat's movement, and turning as it turns.
CatBody BuildGameplayCatBody(Node& cat, CatMovement& movement);

}  // namespace purrlo::gameplay
