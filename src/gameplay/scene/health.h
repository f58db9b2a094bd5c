#pragma once

#include <utility>

#include "core/scene_instance.h"
#include "core/states/game_state.h"
#include "engine/draw/sprite.h"
#include "engine/ui/image.h"

namespace purrlo::gameplay {

// The old row of three hearts, from before the lives row. It is kept, switched off, in the
// gameplay scene, and nothing calls it; while it is on it follows the lives setting and says on
// every frame that it is out of date.
class Health : public core::SceneInstance<Health> {
 public:
  static constexpr const char* kTag = "Health";
  static constexpr int kHearts = 3;

  struct Hearts {
    Image& hp1;
    Image& hp2;
    Image& hp3;
  };

  Health(Hearts hearts, Sprite hpSprite, Sprite loseHP)
      : hp1(hearts.hp1),
        hp2(hearts.hp2),
        hp3(hearts.hp3),
        hpSprite(std::move(hpSprite)),
        loseHP(std::move(loseHP)) {}

  // Once until the next Home or Restart: the hearts for the lives setting.
  void ResetLives();
  // The hearts for a loss, and the miss after a while unless the song is ending.
  void health();
  // After `delay` real seconds: the failure after a reset, the offer to revive before one.
  void OnSongDeath(float delay);
  void TurnOn() { ShowChildren(true); }
  void TurnOff() { ShowChildren(false); }
  void HideHealth();
  void ShowHealth();

  // Real seconds from a loss to the miss.
  float timeFromHealthLostToInvokeMissed = 0;
  int lives = 0;

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnStart() override { SetUp(); }
  void OnFrame() override;

  void OnGameStateChanged(core::GameState state);
  void SetUp();
  // Hearts from the third down to the first, full; the others hidden.
  void SetImages(int count);
  void ShowChildren(bool isShown);

  Image& hp1;
  Image& hp2;
  Image& hp3;
  Sprite hpSprite;
  Sprite loseHP;
  bool isSetup = false;
  bool isReset = false;
};

// The row, switched off, on a canvas of its own in the scene `root`.
Health& BuildHealth(Node& root);

}  // namespace purrlo::gameplay
