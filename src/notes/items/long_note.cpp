/*
 * Runs a held note after its body is built: contact with a cat and with the floor, scoring, rewind
 * and reuse. The contact calls set flags, and each frame reads them to pay for eating time, hide
 * the layers at the mouth and report a layer that reaches the floor. A pause, a miss or a rewind
 * banks the time already eaten, so the same stretch is not paid again step by step when it is
 * replayed. Frames do nothing until the body is built, and release to the pool clears that state
 * again.
 */
#include "notes/items/long_note.h"

#include <fmt/core.h>

#include <optional>

#include "core/states/states_manager.h"
#include "engine/scene/node.h"
#include "engine/system/time.h"
#include "notes/items/eatable_move.h"
#include "notes/items/long_note_mid_layer.h"
#include "notes/items/note_pool_base.h"
#include "notes/song/song_player.h"
#include "notes/spawner/last_note_hit_signifier.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::notes {
namespace {

using core::GameState;

// The vertical extent of a piece's sprite; none for a line.
std::optional<Box> SpriteBounds(const Node& piece) {
  const auto* renderer = piece.Get<SpriteView>();
  if (renderer == nullptr || !renderer->sprite) return std::nullopt;
  return renderer->WorldBounds();
}

}  // namespace

LongNote::LongNote(Parts parts)
    : EatableObject(std::move(parts.item)),
      parentBoxCollider(parts.parentBoxCollider),
      baseLayerTemplate(std::move(parts.baseLayer)),
      midLayerTemplate(std::move(parts.midLayer)),
      candyLineTemplate(std::move(parts.candyLine)),
      midLayerPool(parts.midLayerPool) {
  // Kept because the trigger is resized for each body and zeroed on release; ClampColliderToFoot
  // takes its width and least height from here.
  if (parentBoxCollider != nullptr) colliderSize = parentBoxCollider->size;
}

void LongNote::OnActivate() {
  Follow(SongPlayer::OnRewindStarted, [this](float duration, float position) {
    OnRewindStartedRestoreLayers(duration, position);
  });
  Follow(core::StatesManager::OnGameStateChanged, [this](GameState state) {
    if (state == GameState::Paused || state == GameState::Missed ||
        state == GameState::ShowRevive) {
      SaveTimeScored();
    }
  });
}

bool LongNote::CheckHitFloor() {
  if (isHittingCat) return false;
  if (!EatableObject::CheckHitFloor()) return false;
  isHittingFloor = true;
  // Lets WatchForComingBack undo the hit once the note is above the floor line again.
  recheckPosition = true;
  return true;
}

void LongNote::OnCollidingWithCat(SpriteView& mouth) {
  isHittingCat = true;
  _isCoutingTime = true;
  OnCatHit.Raise();
  TestSync();
  // The first bite pays one point; the flag holds through lost and regained contact until the note
  // is built or taken from the pool again.
  if (!_addedOneScoreOnHit) {
    _addedOneScoreOnHit = true;
    AddScore(1);
  }
  catMouth = mouth;
  // Relies on isHittingCat set above: with neither contact flag set it hides nothing.
  DisableLayersBelow(mouth.WorldBounds().Center());
}

void LongNote::OnExitCollidingWithCat(SpriteView&) {
  isHittingCat = false;
  _isCoutingTime = false;
  if (GetNode().Get<LastNoteHitSignifier>() != nullptr) isCheckingEndSong = true;
  const bool signalled = EndSong();
  OnCatExit.Raise();
  // Whatever is left of it leaves play with the cat.
  if (signalled) {
    Disable();
  } else {
    TryRelease();
  }
}

void LongNote::OnCollidingWithFLoor() {
  if (isHittingCat) return;
  if (GetNode().Get<LastNoteHitSignifier>() != nullptr) {
    Log("Last note collide with floor", _warningLevel);
    Disable();
  } else {
    TryRelease();
  }
}

void LongNote::TryRelease() {
  if (!BeginRelease()) return;
  NotePoolBase<LongNote>* home = pool.Get();
  if (home == nullptr) {
    Log(fmt::format("Destroy Long note {}", NoteIndex()), _logLevel);
    GetNode().Destroy();
    return;
  }
  // A pooled note may be reused anywhere in a song, so the end-of-song marker must not go with it.
  if (auto* marker = GetNode().Get<LastNoteHitSignifier>()) marker->Remove();
  Log(fmt::format("Long note {} released", NoteIndex()), _logLevel);
  home->Release(*this);
}

void LongNote::IncreaseMove() {
  if (!isHittingCat) EatableObject::IncreaseMove();
}

void LongNote::Disable() {
  EatableObject::Disable();
  for (Node* child : GetNode().Children()) child->SetActive(false);
}

void LongNote::Enable() {
  for (Node* child : GetNode().Children()) child->SetActive(true);
  isHittingFloor = false;
  recheckPosition = false;
  isHittingCat = false;
  floorHit = false;
  EatableObject::Enable();
}

// Arms a check and reports nothing itself: CheckLayersAtFloor calls back from OnFrame, when a
// counting layer is at or below hitPosition.
void LongNote::FloorCheckLayerHit(Vec2 hitPosition, LayerHit onLayerHitCallback) {
  LayerHitCallback = std::move(onLayerHitCallback);
  checkPosition = hitPosition;
  isHittingFloor = true;
}

void LongNote::FloorExit(const Node* contact) {
  isHittingFloor = false;
  if (contact != nullptr) checkPosition = contact->WorldPosition();
}

Box LongNote::GetColliderBound() const {
  return parentBoxCollider != nullptr ? parentBoxCollider->WorldBounds() : Box{};
}

void LongNote::SetPool(NotePoolBase<LongNote>& home) {
  pool = home;
}

void LongNote::OnTakenFromPool() {
  ForgetLife();
  Enable();
  _timeInContactWithCat = 0;
  _savedTimeInContactWithCat = 0;
  _addedScoreOnceWhenTimePassSavedTime = false;
  _isCoutingTime = false;
  _addedOneScoreOnHit = false;
  // Counts from one since it multiplies the timestep: the first payment is due after one whole
  // step of contact.
  _scoredTimestepCount = 1;
  if (move != nullptr) move->GetVars();
}

void LongNote::OnReleaseToPool() {
  // Mid layers release themselves for reuse; pieces of other kinds, such as a base without that
  // component, are destroyed.
  for (Node* child : GetNode().Children()) {
    if (auto* layer = child->Get<LongNoteMidLayer>()) {
      layer->TryRelease();
    } else {
      child->Destroy();
    }
  }
  Disable();
  isInitiated = false;
  LayerHitCallback = nullptr;
  catMouth = {};
  if (parentBoxCollider != nullptr) {
    parentBoxCollider->size = {0, 0};
    parentBoxCollider->offset = {0, 0};
  }
}

void LongNote::OnFrame() {
  if (!isInitiated) return;
  CheckHitFloor();
  WatchForComingBack();
  CheckLayersAtFloor();
  if (isHittingCat) {
    ScoreContact();
    HideLayersAtMouth();
    if (move != nullptr) move->SetIsMovingFast(false);
  }
}

void LongNote::WatchForComingBack() {
  if (!recheckPosition || !(GetNode().WorldPosition().y > kFloorLineY)) return;
  isHittingFloor = false;
  recheckPosition = false;
  floorHit = false;
  isHittingCat = false;
  _isCoutingTime = false;
}

// Pieces without a LongNoteMidLayer count as real layers. The visible tail of the texture modes
// has one marked as not logic, so it is neither hidden whole at the mouth nor taken as a missed
// layer.
bool LongNote::CountsForContact(const Node& layer) const {
  const auto* mid = layer.Get<LongNoteMidLayer>();
  return mid == nullptr || mid->IsLogic();
}

void LongNote::CheckLayersAtFloor() {
  if (!isHittingFloor) return;
  for (const Node* layer : GetNode().ActiveChildren()) {
    if (!CountsForContact(*layer) || layer->WorldPosition().y > checkPosition.y) continue;
    if (LayerHitCallback) {
      // Cleared first so the hit is reported once. The callback is copied because a release from
      // inside it would empty LayerHitCallback while it is still running.
      isHittingFloor = false;
      const LayerHit callback = LayerHitCallback;
      callback(*this, checkPosition);
    }
    return;
  }
}

void LongNote::HideLayersAtMouth() {
  const SpriteView* mouth = catMouth.Get();
  if (mouth == nullptr) return;
  const float y = mouth->WorldBounds().Center().y;
  for (Node* layer : GetNode().Children()) {
    if (!layer->IsActiveSelf() || !CountsForContact(*layer)) continue;
    const std::optional<Box> box = SpriteBounds(*layer);
    if (box && box->min.y <= y && y <= box->max.y) layer->SetActive(false);
  }
}

void LongNote::DisableLayersBelow(Vec2 checkPoint) {
  if (!isHittingCat && !isHittingFloor) return;
  for (Node* layer : GetNode().Children()) {
    if (!layer->IsActiveSelf() || !CountsForContact(*layer)) continue;
    // Compares lower edges, so layers already passed go too: with the mouth at 1.5 a layer from 1
    // to 2 is hidden, one from 1.6 up stays.
    const std::optional<Box> box = SpriteBounds(*layer);
    if (box && box->min.y < checkPoint.y) layer->SetActive(false);
  }
}

void LongNote::ScoreContact() {
  if (!_isCoutingTime) return;
  _timeInContactWithCat += Time::Delta();
  // With a timestep of 0.5 at pitch 1, steps fall due at 0.5, 1 and 1.5. If 1.2 was banked,
  // contact restarts from 0 and pays nothing up to 1.2, then one point for catching up, and the
  // next step at 1.5, as _scoredTimestepCount is still 3.
  if (_timeInContactWithCat < _savedTimeInContactWithCat) return;
  if (_savedTimeInContactWithCat > 0 && !_addedScoreOnceWhenTimePassSavedTime) {
    _addedScoreOnceWhenTimePassSavedTime = true;
    AddScore(1);
  }
  const GameplaySceneTesterSetting* tunables = GameplaySceneTesterSetting::Instance();
  const SongPlayer* player = SongPlayer::Instance();
  if (tunables == nullptr) return;
  const float pitch = player != nullptr ? player->CurAudioPitch() : 1;
  const float due = tunables->LongNoteTimestep() * static_cast<float>(_scoredTimestepCount) / pitch;
  if (_timeInContactWithCat >= due) {
    ++_scoredTimestepCount;
    AddScore(tunables->LongNoteScorePerTimestep());
  }
}

void LongNote::SaveTimeScored() {
  Log(fmt::format("Long note {} score vars saved", NoteIndex()), _logLevel);
  // A miss, a revive screen and a rewind may follow each other; once the time is zero, later calls
  // leave the banked value alone.
  if (_timeInContactWithCat <= 0) return;
  _savedTimeInContactWithCat = _timeInContactWithCat;
  _timeInContactWithCat = 0;
  _addedScoreOnceWhenTimePassSavedTime = false;
  _isCoutingTime = false;
}

void LongNote::OnRewindStartedRestoreLayers(float, float) {
  isHittingCat = false;
  isHittingFloor = false;
  _isCoutingTime = false;
  SaveTimeScored();
  for (Node* child : GetNode().Children()) {
    child->SetActive(true);
    // A tail that a cat bit into is whole again: were it missed now, it would still vanish at the
    // cats' line as if eaten.
    if (auto* piece = child->Get<LongNoteMidLayer>()) piece->ShowUnmasked();
  }
  if (auto* marker = GetNode().Get<LastNoteHitSignifier>()) {
    Log(fmt::format("{} Restore layers LAST NOTE", NoteIndex()), _logLevel);
    marker->Reset();
  } else {
    Log(fmt::format("{} Restore layers ", NoteIndex()), _logLevel);
  }
}

void LongNote::AddScore(int points) {
  OnScoreAdded.Raise(points);
}

}  // namespace purrlo::notes
