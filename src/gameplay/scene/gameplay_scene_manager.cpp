/*
 * Runs the scene's rules from events: pointer presses, state changes, eaten notes and the loaded
 * chart arrive through the follows made in OnActivate, and each handler updates the manager's own
 * flags and counts. A start needs three things at once: armed input, a state that allows it and
 * held sides. A miss goes from ObjectHitFloor through two forgiveness tests to LoseHealth, which
 * changes the game state, and that change comes back into OnGameStateChanged. Because of this
 * loop, the order of steps around a state change matters.
 */
#include "gameplay/scene/gameplay_scene_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "catalogue/song_manager.h"
#include "core/badges/notification_count.h"
#include "core/settings/setting_manager.h"
#include "core/sound/sound_manager.h"
#include "core/states/states_manager.h"
#include "core/ui/canvas_util.h"
#include "engine/motion/tweening.h"
#include "engine/scene/scenes.h"
#include "engine/system/time.h"
#include "gameplay/cats/cat_skin_setup.h"
#include "gameplay/cats/character_animation.h"
#include "gameplay/eating/cat_body_logic_collision.h"
#include "gameplay/input/cat_movement.h"
#include "gameplay/input/cat_swipe_control.h"
#include "gameplay/lives/booster_extra_hearts.h"
#include "gameplay/placement/shelf.h"
#include "gameplay/scene/cat_character.h"
#include "gameplay/scene/impact_audio.h"
#include "gameplay/scene/life_row.h"
#include "notes/chart/midi_loader.h"
#include "notes/items/eatable_object.h"
#include "notes/song/song_player.h"
#include "notes/spawner/last_note_hit_signifier.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"
#include "services/analytics/analytics_manager.h"

namespace purrlo::gameplay {
namespace {

using core::GameState;
using core::GameSystem;
using core::LogLevel;
using enum core::GameState;
using notes::GameplaySceneTesterSetting;

core::StatesManager* States() {
  return core::StatesManager::Instance();
}

// Without a states manager this gives Loading, which is not among the states that allow a start,
// so CheckStart then refuses.
GameState CurrentState() {
  const core::StatesManager* states = States();
  return states != nullptr ? states->GAMESTATE() : Loading;
}

bool IsIn(const std::vector<GameState>& states, GameState state) {
  return std::ranges::find(states, state) != states.end();
}

// The tolerance is absolute, about 0.00000095, so only a value that is zero apart from rounding
// passes; 0.001 does not.
bool IsAboutZero(double value) {
  return std::abs(static_cast<float>(value)) < std::numeric_limits<float>::epsilon() * 8;
}

// The tutorial song is played to be learnt: a miss there costs nothing.
bool IsPlayingTutorial() {
  return catalogue::SongManager::IsTutorialSong();
}

// Goes depth first and includes `node` itself. It also searches below a tagged node, so a tagged
// child inside a cat would count as one more cat and upset the count of two in FindCats.
void CollectTagged(Node& node, std::string_view tag, std::vector<Ref<Node>>& found) {
  if (node.HasTag(tag)) found.emplace_back(node);
  for (Node* child : node.Children()) CollectTagged(*child, tag, found);
}

}  // namespace

// The idle lists leave some states out on purpose of neither starting nor stopping: ActionPhase is
// in neither, so fidgeting begun on Home runs on until Playing stops it. The row of lives stays
// null until UseLifeRow, hence the null tests around it.
GameplaySceneManager::GameplaySceneManager(Setup setup)
    : completedSfx(std::move(setup.completedSfx)),
      completedVfx(setup.completedVfx),
      leftCharacter(setup.leftCharacter),
      rightCharacter(setup.rightCharacter),
      actionInterval(setup.actionInterval),
      AllowedGameStatesToCheckInput{ActionPhase, Continue, Restart, Revive, Resume},
      idleActionStates{Home, Paused},
      noIdleActionStates{Playing, Settings, Shop, SelectSkin, Building},
      leftShelf(setup.leftShelf),
      rightShelf(setup.rightShelf),
      CharacterGroup(setup.characterGroup),
      deltaX(setup.deltaX),
      mouthAboveFeet(setup.mouthAboveFeet),
      canvasUtil(setup.canvasUtil) {}

void GameplaySceneManager::OnActivate() {
  Follow(core::StatesManager::OnGameStateChanged,
         [this](GameState state) { OnGameStateChanged(state); });
  Follow(CatSwipeControl::OnPointerLeftDown, [this] { OnPointerDown(true); });
  Follow(CatSwipeControl::OnPointerRightDown, [this] { OnPointerDown(false); });
  Follow(CatSwipeControl::OnPointerLeftUp, [this] { OnPointerUp(true); });
  Follow(CatSwipeControl::OnPointerRightUp, [this] { OnPointerUp(false); });
  Follow(notes::SongPlayer::OnRewindFinish, [this] { CompleteRewindCheckInput(); });
  Follow(notes::SongPlayer::OnEndlessModeCoroutineStarted, [this] { ResetValuesForEndlessMode(); });
  Follow(notes::Purrlo_MidiLoader::OnFinishReadingMidi,
         [this](const core::NoteList& notes) { OnLoadingMidiCompleted(notes); });
  Follow(CatBodyLogicCollision::OnCatEatANote,
         [this](const core::NoteData& note) { UpdateLastEatenNote(note); });
  FollowStaging();
}

void GameplaySceneManager::OnStart() {
  GameSystem::Log(fmt::format("Checkpoint:Gameplay start:{}", Time::Now(Clock::Real)),
                  LogLevel::Debug);
  isPlaying = false;
  // The cats must be found before the event is raised, so that a listener can already ask for
  // them.
  FindCats();
  OnFindObjectsFinish.Raise();
  SetUpLives();
  SetupShopVars();
}

// Drops the old references first, so a cat that is gone is not kept from an earlier search. Sides
// are given out only when exactly two tagged nodes exist; with any other count both references
// stay empty and GetCharacter gives null. If both cats report the same side, the later one takes
// it and the other side is logged as missing.
void GameplaySceneManager::FindCats() {
  cats.clear();
  leftCat = {};
  rightCat = {};
  CollectTagged(Scenes::Root(), kCatTag, cats);
  if (cats.size() == 2) {
    for (const Ref<Node>& cat : cats) {
      const CatMovement* movement = cat->Get<CatMovement>();
      if (movement == nullptr) {
        GameSystem::Log("Missing Cat movement in " + cat->Name(), LogLevel::Error);
      } else if (movement->IsLeft()) {
        leftCat = cat;
      } else {
        rightCat = cat;
      }
    }
  } else {
    GameSystem::Log("Should we have exactly 2 cats on the scene?", LogLevel::Error);
  }
  if (!leftCat || !rightCat) GameSystem::Log("Missing cats", LogLevel::Error);
}

// A booster that was on when the scene was made again adds its lives on top.
void GameplaySceneManager::SetUpLives() {
  // The count is set before the booster runs, because the booster adds to it, and the row is
  // filled last so that it shows the sum.
  currentLifes = GameplaySceneTesterSetting::LifeCount();
  if (core::SettingManager::GetBool(core::SettingName::BoosterExtraHeartActive)) {
    GameSystem::Log("Activate extra hearts on Gameplay Scene manager in start", _debugLevel);
    if (BoosterExtraHearts* booster = BoosterExtraHearts::Instance()) {
      booster->ActivateExtraHearts();
    }
  }
  if (lifeManager != nullptr) lifeManager->Initialize(currentLifes);
}

// The row can come before or after OnStart. A late one is filled from the current count here; an
// early one is filled again by SetUpLives.
void GameplaySceneManager::UseLifeRow(LifeRow* row) {
  lifeManager = row;
  if (lifeManager != nullptr) lifeManager->Initialize(currentLifes);
}

CatCharacter* GameplaySceneManager::Character(bool isLeft) const {
  return isLeft ? leftCharacter : rightCharacter;
}

// The start rule.

void GameplaySceneManager::OnPointerDown(bool isLeft) {
  (isLeft ? isLeftActive : isRightActive) = true;
  // Only a press leads to a check, so the song starts on the press that completes the hold.
  CheckStart();
}

// Letting go only clears the flag for that side; it does not stop a song that is under way.
void GameplaySceneManager::OnPointerUp(bool isLeft) {
  (isLeft ? isLeftActive : isRightActive) = false;
}

// Each test guards a different thing: `isPlaying` stops a second start, `readyForPlaying` waits
// for the delay or the rewind to end, and the state test covers input that was armed before the
// state moved on.
void GameplaySceneManager::CheckStart() {
  if (isPlaying || !readyForPlaying) return;
  if (!IsIn(AllowedGameStatesToCheckInput, CurrentState())) return;
  // In the editor one held side is enough; elsewhere both must be down together.
  const bool isHeld =
      GameSystem::IsEditor() ? isLeftActive || isRightActive : isLeftActive && isRightActive;
  if (!isHeld) return;
  // `isPlaying` turns true in the callback and not here, so it stays false until the states
  // manager calls back.
  if (core::StatesManager* states = States()) states->StartPlaying([this] { isPlaying = true; });
}

// Clears `isPlaying` as well, since CheckStart would refuse while it is set. The held flags are
// kept: a side already down still counts, but the start waits for the next press.
void GameplaySceneManager::EnableCheckingInput() {
  GameSystem::Log(" start checking input", LogLevel::Debug);
  isPlaying = false;
  readyForPlaying = true;
}

void GameplaySceneManager::DisableCheckingInput() {
  GameSystem::Log(" stop checking input", LogLevel::Debug);
  isPlaying = false;
  readyForPlaying = false;
}

// The miss rule.

void GameplaySceneManager::ObjectHitFloor(notes::EatableObject& eatableObject) {
  if (ImpactAudio* impact = ImpactAudio::Instance()) impact->PlayImpact();
  // The food is told of the floor whether or not the miss is forgiven.
  eatableObject.OnCollidingWithFLoor();
  if (CheckInvincible(eatableObject) || ignoreNoteHit) {
    GameSystem::Log("Invincible", LogLevel::Error);
  } else {
    LoseHealth(eatableObject);
  }
  GameSystem::Log(GetNode().Name() + " On Player Lose health", LogLevel::Warning);
}

// Measures song time between notes, not clock time. With an InvincibleTime of 2 and the last miss
// at 10000 ms, a note at 11500 is forgiven (1500 < 2000) and one at 12000 is not. A note from
// before the last miss gives a negative difference and is forgiven too. With the last miss reset
// to 0, notes in the first 2000 ms are forgiven.
bool GameplaySceneManager::CheckInvincible(const notes::EatableObject& eatable) const {
  // Comes before the other tests, so that even the forgive-everything setting does not cover this
  // marker.
  if (eatable.GetNode().Get<notes::LastNoteHitSignifier>() != nullptr) return false;
  const float invincibleTime = GameplaySceneTesterSetting::InvincibleTime();
  if (invincibleTime > kAlwaysInvincibleSeconds) return true;
  if (eatable.NoteData() == nullptr) return false;
  const float window = invincibleTime * 1000;
  return eatable.NoteData()->timeSinceMidiPlayed - lastMissedMidiTimeDouble <
         static_cast<double>(window);
}

// With 3 lives, the first two misses leave 2 and 1 and lead to the missed state; the third leaves
// 0, reports the failed song and offers the revive. In the tutorial the count stays as it is, yet
// every miss is reported as a failed song.
void GameplaySceneManager::LoseHealth(const notes::EatableObject& eatable) {
  if (eatable.NoteData() != nullptr)
    lastMissedMidiTimeDouble = eatable.NoteData()->timeSinceMidiPlayed;
  const bool isTutorial = IsPlayingTutorial();
  if (!isTutorial) {
    --currentLifes;
    if (lifeManager != nullptr) lifeManager->SetLife(currentLifes);
  }
  if (currentLifes <= 0 || isTutorial) services::AnalyticsManager::SongFail();
  if (core::StatesManager* states = States()) {
    if (currentLifes > 0) {
      states->ChangeToMissed();
    } else {
      states->ChangeToShowRevive();
    }
  }
  // After the change of state, which clears the flag.
  ignoreNoteHit = true;
  ignoreWindow.Renew();
  // Five seconds is the upper limit, as any state change clears the flag sooner.
  tween::After(ignoreWindow, IGNORE_TIME, [this] { ignoreNoteHit = false; }).RealTime();
}

// Lives.

bool GameplaySceneManager::AddTotalLife(int add) {
  // A count of exactly 0 is accepted, so a song that has run out can be given lives. The row is
  // built anew for the sum: 1 life plus 2 gives three full icons, with no grey ones left from
  // earlier losses.
  if (add <= 0) {
    GameSystem::Log("Cannot add life <= 0 ", LogLevel::Error);
    return false;
  }
  if (currentLifes < 0) {
    GameSystem::Log(fmt::format("Cannot add life when current life = {} ", currentLifes),
                    LogLevel::Error);
    return false;
  }
  currentLifes += add;
  if (lifeManager != nullptr) lifeManager->Initialize(currentLifes);
  return true;
}

void GameplaySceneManager::ResetTotalLife() {
  currentLifes = GameplaySceneTesterSetting::LifeCount();
  if (lifeManager != nullptr) lifeManager->Initialize(currentLifes);
}

// Only the extra-hearts booster refills the lives on a revive, and without its two: the revive
// itself gives the song its lives back.
void GameplaySceneManager::ResetLivesOnRevive() {
  const BoosterExtraHearts* booster = BoosterExtraHearts::Instance();
  if (booster != nullptr && booster->IsActive()) ResetTotalLife();
}

// Unlike ResetTotalLife, this refills the icons the row already has and does not pass it a new
// number.
void GameplaySceneManager::ResetGame() {
  const int lives = GameplaySceneTesterSetting::LifeCount();
  GameSystem::Log(fmt::format("{} reset game, old life = {},", GetNode().Name(), currentLifes) +
                      fmt::format(" new life = {}", lives),
                  _debugLevel);
  currentLifes = lives;
  if (lifeManager != nullptr) lifeManager->ResetToMax();
}

// Game states.

void GameplaySceneManager::OnGameStateChanged(GameState state) {
  GameSystem::Log("Ignore hit reset", LogLevel::Debug);
  ignoreNoteHit = false;
  // Ends the timer of an earlier miss. Otherwise a miss at 0 s, a state change at 3 s and a new
  // miss at 4 s would have the first timer close the new window at 5 s instead of 9 s.
  ignoreWindow.Renew();

  const core::StatesManager* states = States();
  const GameState last = states != nullptr ? states->LASTSTATE() : None;
  // The test of the last state keeps a running routine going between Home and Paused, so the first
  // wait and the turn of the left cat do not begin again.
  if (IsIn(idleActionStates, state) && !IsIn(idleActionStates, last)) {
    StartIdleAction();
  } else if (IsIn(noIdleActionStates, state)) {
    StopIdleAction(state);
  }

  switch (state) {
    case Home:
      lastMissedMidiTimeDouble = 0;
      DisableCheckingInput();
      core::NotificationCount::UpdateAll();
      break;
    case ActionPhase:
    case Restart:
      tween::After(*this, kArmInputSeconds, [this] { EnableCheckingInput(); }).RealTime();
      lastMissedMidiTimeDouble = 0;
      break;
    // Listed with nothing to do so that Playing does not fall to the default, which would disarm
    // the input.
    case Playing:
      break;
    case Complete:
      if (Node* effect = completedVfx.Get()) {
        // Shown afresh, so that it plays from its start.
        effect->SetActive(false);
        effect->SetActive(true);
      }
      core::SoundManager::PlaySound(completedSfx);
      lastMissedMidiTimeDouble = 0;
      break;
    case SelectSkin:
      lastMissedMidiTimeDouble = 0;
      DisableCheckingInput();
      break;
    case Continue:
    // These states allow a start but begin disarmed, as does Revive. The end of the rewind arms
    // the input again through CompleteRewindCheckInput, and only then can a press resume the song.
    case Resume:
      DisableCheckingInput();
      break;
    case Revive:
      ResetLivesOnRevive();
      DisableCheckingInput();
      break;
    // Disarms the input but leaves `isPlaying` as it was, unlike DisableCheckingInput.
    default:
      readyForPlaying = false;
      break;
  }
}

// Idle actions.

void GameplaySceneManager::StartIdleAction() {
  currentCharacterIsLeft = true;
  // The old routine is stopped before its handle is replaced, so that two never move the cats at
  // once.
  idleActionCoroutine.Stop();
  idleActionCoroutine = StartRoutine(IdleActions(*this));
  hasIdleActionCoroutine = true;
}

void GameplaySceneManager::StopIdleAction(GameState state) {
  if (!hasIdleActionCoroutine) return;
  idleActionCoroutine.Stop();
  hasIdleActionCoroutine = false;
  // Going into play ends the routine but does not cut short an action already begun; the other
  // stopping states go on to stop both cats.
  if (state == Playing) return;
  for (CatCharacter* character : {leftCharacter, rightCharacter}) {
    if (character != nullptr && character->animation != nullptr) character->animation->StopAction();
  }
}

// Real seconds, so that the cats keep fidgeting while the game is paused.
Routine GameplaySceneManager::IdleActions(Ref<GameplaySceneManager> manager) {
  co_await RealSeconds(kFirstIdleActionSeconds);
  while (manager && CurrentState() != Playing) {
    CatCharacter* character = manager->Character(manager->currentCharacterIsLeft);
    if (character != nullptr && character->animation != nullptr) {
      character->animation->StartSingleAction();
    }
    const float interval = manager->actionInterval;
    co_await RealSeconds(interval);
    if (!manager) co_return;
    manager->currentCharacterIsLeft = !manager->currentCharacterIsLeft;
  }
}

// Eating.

double GameplaySceneManager::GetLeftCatEatingNoteDurationMS() const {
  const CatCharacter* character = leftCharacter;
  return character != nullptr && character->catCollision != nullptr
             ? character->catCollision->GetEatingLongNoteDuration()
             : 0;
}

double GameplaySceneManager::GetRightCatEatingNoteDurationMS() const {
  const CatCharacter* character = rightCharacter;
  return character != nullptr && character->catCollision != nullptr
             ? character->catCollision->GetEatingLongNoteDuration()
             : 0;
}

// Takes the longer of the two and turns it into seconds: 1200 ms and 800 ms give 1.2.
float GameplaySceneManager::GetLongestEatingNoteDurationSeconds() const {
  const double longest =
      std::max(GetLeftCatEatingNoteDurationMS(), GetRightCatEatingNoteDurationMS());
  return static_cast<float>(longest / 1000);
}

// Needs FindCats to have found that side; otherwise nothing happens. Only the first skin setup
// below the cat is changed.
void GameplaySceneManager::SetCharacter(const meta::CharacterData& characterData, bool isLeft) {
  Node* cat = GetCharacter(isLeft);
  if (cat == nullptr) return;
  const std::vector<CatSkinSetup*> skins = cat->GetAllBelow<CatSkinSetup>();
  if (!skins.empty()) skins.front()->SetCatSkin(characterData, false);
}

// The song's progress.

void GameplaySceneManager::OnLoadingMidiCompleted(const core::NoteList& allNotes) {
  // Relies on the list being in playing order, as its ends serve as the first and last note. The
  // first note is entered as already eaten, so progress begins to move with a note of higher
  // index.
  _lastEatenNoteData = allNotes.empty() ? nullptr : allNotes.front();
  _lastMidiNote = allNotes.empty() ? nullptr : allNotes.back();
  songProgress = 0;
}

// Notes eaten again after a rewind have lower indexes and change nothing; the items that have
// no time of their own, such as the end-of-song marker's bar, count for nothing.
void GameplaySceneManager::UpdateLastEatenNote(const core::NoteData& note) {
  if (IsAboutZero(note.durationMilliseconds) && IsAboutZero(note.timeSinceMidiPlayed)) return;
  if (_lastEatenNoteData != nullptr && note.index <= _lastEatenNoteData->index) return;
  // Keeps a copy, as the reference belongs to whoever raised the event.
  _lastEatenNoteData = std::make_shared<core::NoteData>(note);
  if (_lastMidiNote == nullptr) return;
  // Set outright, so that rounding down cannot leave a finished song at 99.
  if (note.index == _lastMidiNote->index) {
    songProgress = 100;
    return;
  }
  // Counts up to the end of the note. One at 30000 ms lasting 500, in a song whose last note
  // starts at 60000 and lasts 1000, gives 30500 * 100 / 61000 = 50.
  const double reached = note.timeSinceMidiPlayed + note.durationMilliseconds;
  const double length = _lastMidiNote->timeSinceMidiPlayed + _lastMidiNote->durationMilliseconds;
  const float share = static_cast<float>(reached * 100 / length);
  // A song length of 0 makes the share infinite or not a number, which counts as 0. The clamp
  // holds back a long note that ends after the last one.
  songProgress = std::isfinite(share) ? std::clamp(static_cast<int>(std::floor(share)), 0, 100) : 0;
}

}  // namespace purrlo::gameplay
