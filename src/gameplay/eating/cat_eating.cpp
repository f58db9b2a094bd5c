#include "gameplay/eating/cat_eating.h"

#include "engine/draw/sprite_view.h"
#include "engine/physics/triggers.h"
#include "gameplay/cats/cat_looks.h"
#include "gameplay/eating/cat_body_anim_collision.h"
#include "gameplay/eating/cat_body_logic_collision.h"
#include "gameplay/eating/cat_eatable_awareness.h"
#include "gameplay/eating/mouth_band.h"

namespace purrlo::gameplay {
namespace {

// World units. Half the height of a note's band, which is 0.1 tall.
constexpr float kNoteBandHalfHeight = 0.05f;
// The mouth reaches 0.55 to either side of itself with a note's band of 0.5: well within its own
// lane, and 0.4 short of the next lane, 0.95 away.
constexpr Vec2 kMouthSize{0.6f, 0.1f};
// The look-ahead spans the lanes on either side, and opens the mouth for food up to a tenth of a
// second before the bite at the usual speed, well within the quarter second that a bite's mouth
// stays open.
constexpr float kLookAheadWidth = 3;
constexpr float kLookAheadAboveMouth = 0.65f;
// Food in this band in front of the mouth always opens it: it will be eaten.
constexpr float kAutoHitHalfWidth = 0.3f;

}  // namespace

CatEating BuildCatEating(Node& cat, CatMovement& movement, CatVFX& vfx) {
  Node& mouth = cat.AddChild("Mouth");
  mouth.SetPosition(CatLooks::Packaged().mouthPoint);
  auto& eatPosition = mouth.Add<SpriteView>();
  const float mouthBandY = -kNoteBandHalfHeight - kMouthSize.y / 2;
  auto& mouthTrigger = mouth.Add<BoxTrigger>(kMouthSize, Vec2(0, mouthBandY));
  mouth.Add<MouthBand>(mouthTrigger);
  auto& logic = mouth.Add<CatBodyLogicCollision>(CatBodyLogicCollision::Parts{
      .mouth = mouthTrigger,
      .catMovement = movement,
      .catVFX = vfx,
      .eatPosition = eatPosition,
  });

  auto& awareness = cat.Add<CatEatableAwareness>(movement, mouth);

  Node& lookAhead = mouth.AddChild("LookAhead");
  const float bottom = mouthBandY - kMouthSize.y / 2;
  const float height = kLookAheadAboveMouth - bottom;
  auto& lookAheadTrigger =
      lookAhead.Add<BoxTrigger>(Vec2(kLookAheadWidth, height), Vec2(0, bottom + height / 2));
  Node& leftLimit = lookAhead.AddChild("AutoHitLeftLimit");
  leftLimit.SetPosition({-kAutoHitHalfWidth, 0});
  Node& rightLimit = lookAhead.AddChild("AutoHitRightLimit");
  rightLimit.SetPosition({kAutoHitHalfWidth, 0});
  auto& anim = lookAhead.Add<CatBodyAnimCollision>(CatBodyAnimCollision::Parts{
      .trigger = lookAheadTrigger,
      .catMovement = movement,
      .catAwareness = awareness,
      .autoHitLeftLimit = leftLimit,
      .autoHitRightLimit = rightLimit,
  });
  return {mouth, logic, anim, awareness};
}

}  // namespace purrlo::gameplay
