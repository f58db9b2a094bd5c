#pragma once

#include "core/states/game_state.h"
#include "engine/base/event.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace purrlo::gameplay {

// Moves one cat sideways within its half of the table. While a song plays, a drag on the cat's
// half moves where it is going, and every frame it closes half of the gap, facing the way it goes;
// between songs each game state puts it at a place of its own, facing the middle. It also shows
// and hides the basket on the cat's head.
class CatMovement : public Component {
 public:
  // World units per canvas unit of drag, before the touch sensitivity.
  static constexpr float convertFactor = 0.0062f;
  // The share of the gap closed in a frame at time scale 1.
  static constexpr float lerpXFactor = 0.5f;
  // World units the cat must go, from where the drag last turned, before it turns too.
  static constexpr double epsilonRotate = 0.1;
  // How far inside its outer lanes a cat stops.
  static constexpr float mountOffset = 0.125f;

  // `basket` stands on the cat's head, and is hidden until the cats have earned it.
  explicit CatMovement(bool isLeft, Ref<Node> basket = {}) : isLeft(isLeft), basket(basket) {}

  // Each time the cat turns, with the horizontal scale of its body: -1 facing left, else 1.
  Event<float> OnTurn;

  bool IsMovingPositive() const { return isMovingPositive; }
  bool IsLeft() const { return isLeft; }
  // The cat's x change in this frame while it is steered, else 0.
  float DeltaMoveWorldPosX() const { return deltaMoveWorldPosX; }
  // Drags move it, from the start of a song until the next state that places it.
  bool IsCheckingMovement() const { return isCheckingMovement; }
  float TargetX() const { return targetX; }
  float LeftLimit() const { return leftLimit; }
  float RightLimit() const { return rightLimit; }
  // How far the target goes for a canvas unit of drag, at the player's sensitivity.
  float WorldUnitsPerDragUnit() const;

  // Moves the cat toward `target` by the share `lerpFactor`, kept within 0 and 1.
  virtual void LerpPositionX(float target, float lerpFactor);
  float GetPositionX() const;
  void SetPositionX(float x);
  void Turn(bool facingLeft);
  // The left cat faces right and the right cat left.
  void CatsLookInside();
  void SetUpCatPosition(float leftPos, float rightPos);
  void EnableBasket();

  // A finger on this cat's half of the screen. Steps are in canvas units.
  void OnPointerDown();
  void OnPointerMove(Vec2 delta);
  void OnPointerUp();

  // Where each state puts the cat, in world x. A scene may place them elsewhere.
  float Left_TargetX_Home = -2.5f;
  float Right_TargetX_Home = 2.5f;
  float Left_TargetX_Failed = -3;
  float Right_TargetX_Failed = 3;
  float Left_TargetX_Complete = -3;
  float Right_TargetX_Complete = 3;
  float Left_TargetX_ShowRevive = -3.7f;
  float Right_TargetX_ShowRevive = 3.2f;

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;

  void OnGameStateChanged(core::GameState state);
  void OnSongEnd();
  void StopCheckingMovement();
  // Stops steering and sends the cat to the place of the state, facing the middle.
  void PlaceFor(float leftTargetX, float rightTargetX);
  void UpdateDirection();
  void ShowBasket(bool isShown);
  float ClampToLimits(float x) const;

  bool isMovingPositive = true;
  bool isCheckingMovement = false;
  bool isLeft;
  float targetX = 0;
  float leftLimit = 0;
  float rightLimit = 0;
  bool isPointerValid = false;
  Ref<Node> basket;
  float deltaMoveWorldPosX = 0;
  float lastFramePositionX = 0;
  float startpos = 0;
  int dir = 1;
};

}  // namespace purrlo::gameplay
