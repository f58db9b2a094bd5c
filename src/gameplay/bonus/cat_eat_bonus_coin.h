#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/draw/sprite_view.h"
#include "engine/particles/particles.h"
#include "engine/physics/triggers.h"
#include "engine/scene/node.h"

namespace purrlo::gameplay {

class CatBodyLogicCollision;

// A cat's basket catching bonus coins: each coin in it scores, flashes and sparkles, and the basket
// dips under it. Only while the cat is eating, so neither between songs nor during a rewind.
class CatEatBonusCoin : public Component {
 public:
  // World units of the dip below the basket's rest, and seconds of each way.
  static constexpr float kDipDepth = 0.15f;
  static constexpr float kDipSeconds = 0.05f;
  // Seconds of the flash: up, a while lit, and down.
  static constexpr float kLightUpSeconds = 0.2f;
  static constexpr float kLightOnSeconds = 0.3f;
  static constexpr float kLightDownSeconds = 0.2f;

  struct Parts {
    BoxTrigger& trigger;
    CatBodyLogicCollision& logicBody;
    // Stands at its rest on the cat's head.
    Node& basket;
    SpriteView& lightFx;
    Particles& sparkFx;
  };

  explicit CatEatBonusCoin(const Parts& parts);

 private:
  void OnCreate() override;

  void OnEnter(Node& other);
  void Flash();
  void Dip();

  BoxTrigger& trigger;
  Ref<CatBodyLogicCollision> _logicBody;
  Node& basket;
  SpriteView& lightFx;
  Particles& sparkFx;
  float restY = 0;
};

}  // namespace purrlo::gameplay
