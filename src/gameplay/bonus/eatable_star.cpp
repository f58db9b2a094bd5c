#include "gameplay/bonus/eatable_star.h"

#include "core/game_system.h"
#include "engine/scene/node.h"
#include "gameplay/score/scores_manager.h"
#include "notes/spawner/last_note_hit_signifier.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::gameplay {

using core::GameSystem;
using core::LogLevel;

void EatableStar::GetNoteSprite(core::CatIndex) {
  if (noteSprite == nullptr) return;
  noteSprite->sprite = _starImage;
  noteSprite->GetNode().SetScale(notes::GameplaySceneTesterSetting::NoteScale());
}

// The bite of a short note, with the star added before the star leaves play, and the star let go
// of once: a second release would tell the spawner of a note that it has already forgotten.
void EatableStar::OnCollidingWithCat(SpriteView& /*catMouth*/) {
  if (isEaten) return;
  isEaten = true;
  GameSystem::Log("Eatable star eaten ", LogLevel::Debug);
  ScoreBite();
  TestSync();
  if (foodCollider != nullptr) foodCollider->SetEnabled(false);
  if (GetNode().Get<notes::LastNoteHitSignifier>() != nullptr) CheckForEndSong();
  const bool endsSong = EndSong();
  if (ScoresManager* scores = ScoresManager::Instance()) scores->AddStarScoreCurrentSong(1);
  if (noteData != nullptr) OnCatHitStar.Raise(*noteData, starIndex);
  if (endsSong) {
    Disable();
  } else {
    TryRelease();
  }
}

void EatableStar::TryRelease() {
  if (!BeginRelease()) return;
  GameSystem::Log("Eatable star try release", LogLevel::Debug);
  GetNode().Destroy();
}

void EatableStar::Enable() {
  EatableObject::Enable();
  if (noteSprite != nullptr) noteSprite->SetAlpha(1);
  isEaten = false;
}

void EatableStar::DisappearFade(bool) {
  GameSystem::Log("Star fade", LogLevel::Debug);
  if (noteSprite != nullptr) noteSprite->SetAlpha(0);
}

void EatableStar::OnDestroy() {
  GameSystem::Log("Eatable star destroyed", LogLevel::Debug);
}

}  // namespace purrlo::gameplay
