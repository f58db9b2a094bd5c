/*
 * Turns game states and direct orders into animations on one of two skeletons, with a nap figure
 * as an optional third. SetSkin chooses the skeleton, Activate shows it and records it in
 * activeCharacter_, and the pose methods then reach it through ActiveCharacter. Most poses simply
 * loop one animation through LoopBody. A pose that must end by itself runs as a routine kept in
 * currentCoroutine_, so that StopRunning can cancel it before its last step overwrites a newer
 * pose.
 */
#include "gameplay/cats/character_animation.h"

#include <algorithm>

#include "core/states/states_manager.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "gameplay/cats/character_special_actions.h"
#include "notes/song/song_player.h"

namespace purrlo::gameplay {

using core::GameState;
using core::LogLevel;

// Both skeletons are held by reference and must outlive the view. The nap figure may be null, so
// it is tested before use.
CharacterAnimation::CharacterAnimation(SkeletonComponent& character1, SkeletonComponent& character2,
                                       CatAnimationNames names,
                                       CharacterSpecialActions* specialActions, Role role)
    : character1_(character1),
      character2_(character2),
      names_(std::move(names)),
      specialActions_(specialActions),
      gameplay(role.gameplay),
      loading(role.loading) {}

void CharacterAnimation::OnCreate() {
  character1_.GetNode().SetActive(false);
  character2_.GetNode().SetActive(false);
  if (specialActions_ != nullptr) specialActions_->GetNode().SetActive(false);
}

void CharacterAnimation::OnActivate() {
  if (!gameplay) return;
  Follow(core::StatesManager::OnGameStateChanged,
         [this](GameState state) { OnGameStateChanged(state); });
  // The next loop plays the same notes again.
  Follow(notes::SongPlayer::OnEndlessModeCoroutineStarted, [this] { ClearEatenNotes(); });
  connections_.ConnectAll(WhileActive());
}

void CharacterAnimation::OnStart() {
  // Loading wins if both roles are set. A view with neither gets no pose here.
  if (loading) {
    ShowLoading();
  } else if (gameplay) {
    IdleStart();
  }
  isLoaded_ = true;
}

bool CharacterAnimation::SetSkin(const meta::CharacterData& character) {
  SkeletonComponent& wanted =
      character.group == meta::CharacterGroup::Group2 ? character2_ : character1_;
  // The skin is looked up before anything changes, so a refused character leaves data_, the shown
  // skeleton and its pose as they were.
  if (wanted.DataAsset().FindSkin(character.skinName) == nullptr) return false;

  data_ = character;
  // The special action comes first.
  if (!character.specialAction.empty()) showSpecialAction_ = true;
  // Must come before SetSkinByName, which dresses whatever ActiveCharacter returns. In the other
  // order a change of family would dress the skeleton that is about to be hidden.
  Activate(wanted);
  SetSkinByName(character.skinName);
  const core::StatesManager* states = core::StatesManager::Instance();
  if (states != nullptr && states->GAMESTATE() == GameState::Complete) {
    // A cat dressed on the result screen cheers with the others.
    RestoreToDefaultActions();
    // Replaces the idle that Activate has just started.
    Happy();
  }
  return true;
}

void CharacterAnimation::Activate(SkeletonComponent& character) {
  // A new skin within the same family keeps its node on, rather than switching it off and on
  // again.
  if (activeCharacter_ != nullptr && activeCharacter_ != &character) {
    activeCharacter_->GetNode().SetActive(false);
  }
  character.GetNode().SetActive(true);
  activeCharacter_ = &character;
  // SetDirection turns only the skeleton shown at the time, so the other one takes over the stored
  // direction here.
  character.GetSkeleton().facing = currentDirection_;
  IdleStart();
}

void CharacterAnimation::SetSkinByName(std::string_view skinName) {
  // The pose is worked out from the rest pose in every frame, so no slot keeps an old attachment.
  ActiveCharacter().GetSkeleton().SetSkin(skinName);
}

void CharacterAnimation::SetDirection(float scaleX) {
  // Zero counts as left: 0.4 gives 1, while 0 and -2 both give -1.
  currentDirection_ = scaleX > 0 ? 1 : -1;
  ActiveCharacter().GetSkeleton().facing = currentDirection_;
}

void CharacterAnimation::SetColor(Color colour) {
  if (activeCharacter_ != nullptr) activeCharacter_->SetColor(colour);
}

SkeletonComponent& CharacterAnimation::ActiveCharacter() const {
  // Lets poses and queries work before the first SetSkin, when activeCharacter_ is still null.
  return activeCharacter_ != nullptr ? *activeCharacter_ : character1_;
}

void CharacterAnimation::IdleStart() {
  // Each call draws anew: with waits of 0.2 and 0.7, two cats start to wag half a second apart.
  const float tailDelay = Random::ForLooks().Between(0, kTailDelayMaxSeconds);
  ActiveCharacter().Play(names_.tail, {.track = 1, .loops = true, .delay = tailDelay});
  LoopBody(names_.idleStart);
}

void CharacterAnimation::IdlePlaying() {
  Log("IdlePlaying", LogLevel::Verbose);
  StopRunning();
  // The stop above may have cut SingleAction short before it cleared this flag. Left set, the flag
  // would make StartSingleAction refuse further actions.
  actionRunning_ = false;
  if (!names_.tail.empty()) ActiveCharacter().Play(names_.tail, {.track = 1, .loops = true});
  LoopBody(names_.idlePlaying);
  // EatShot ignores an index already in the list, so without this a replayed song would get no
  // bites for those notes.
  ClearEatenNotes();
}

void CharacterAnimation::MissObject() {
  StopRunning();
  LoopBody(names_.missedObject);
}

void CharacterAnimation::CryLoudly() {
  Log("CryLoudly", LogLevel::Debug);
  StopRunning();
  LoopBody(names_.lose);
}

void CharacterAnimation::Happy() {
  Log("Happy", LogLevel::Debug);
  StopRunning();
  LoopBody(names_.victory);
}

void CharacterAnimation::ListenMusic() {
  StopRunning();
  LoopBody(names_.listening);
}

void CharacterAnimation::ShowLoading() {
  StopRunning();
  LoopBody(names_.loading);
}

void CharacterAnimation::HappyNoLoop() {
  // Kept in currentCoroutine_ so that a later StopRunning can cancel the return to the idle of
  // play.
  currentCoroutine_ = StartRoutine(OnceThenIdlePlaying(*this, names_.victory));
}

void CharacterAnimation::OnComplete() {
  const Skeleton& active = ActiveCharacter().GetSkeleton();
  // The nap figure takes over the skin and the facing of the cat it replaces. If it has no such
  // skin, the cat stays visible and cheers.
  if (specialActions_ != nullptr && specialActions_->SetSkin(active.Skin(), active.facing)) {
    specialActions_->GetNode().SetActive(true);
    ActiveCharacter().GetNode().SetActive(false);
    specialActions_->Relax();
    return;
  }
  Happy();
}

void CharacterAnimation::RestoreToDefaultActions() {
  if (specialActions_ == nullptr) return;
  specialActions_->GetNode().SetActive(false);
  if (activeCharacter_ != nullptr) activeCharacter_->GetNode().SetActive(true);
}

void CharacterAnimation::OnGameStateChanged(GameState state) {
  const core::StatesManager* states = core::StatesManager::Instance();
  // Without a manager the last state counts as None, so Home and the states that lead into play
  // still start the idle.
  const GameState last = states != nullptr ? states->LASTSTATE() : GameState::None;
  switch (state) {
    case GameState::Home:
      if (last == GameState::Complete) RestoreToDefaultActions();
      // Coming back from the menus, the cats are idling already.
      if (last != GameState::Loading && last != GameState::SelectSong &&
          last != GameState::Settings) {
        IdleStart();
      }
      break;
    case GameState::Paused:
      IdleStart();
      break;
    case GameState::ActionPhase:
    case GameState::Continue:
    case GameState::Resume:
    case GameState::Revive:
    case GameState::Restart:
      // Coming from Home the idle is left to run on, so body and tail do not jump back to their
      // beginning.
      if (last != GameState::Home) IdleStart();
      break;
    case GameState::Playing:
      IdlePlaying();
      break;
    case GameState::Complete:
      OnComplete();
      break;
    case GameState::Missed:
    case GameState::ShowRevive:
      MissObject();
      break;
    case GameState::Failed:
      CryLoudly();
      break;
    case GameState::NextSong:
      RestoreToDefaultActions();
      ListenMusic();
      // NextSong and the states not listed return here and keep longNoteId_; the cases that break
      // go on to reset it.
      return;
    default:
      return;
  }
  // BeginLongNote ignores an id equal to this one, so the reset lets a long note with the same id
  // start again. It also runs when no pose changed, as on Home after Settings.
  longNoteId_ = kNoLongNote;
}

void CharacterAnimation::LoopBody(std::string_view animation) {
  ActiveCharacter().Play(animation, {.loops = true});
}

void CharacterAnimation::Run(Routine routine) {
  StopRunning();
  currentCoroutine_ = StartRoutine(std::move(routine));
}

// The name is taken as a std::string because the routine outlives the call: a view could dangle by
// the time the wait ends.
Routine CharacterAnimation::OnceThenIdlePlaying(Ref<CharacterAnimation> view,
                                                std::string animation) {
  view->ActiveCharacter().Play(animation);
  co_await RealSeconds(view->GetDuration(animation));
  // The active skeleton is looked up again after the wait, so a cat that changed family meanwhile
  // gets the loop on the skeleton now shown.
  view->LoopBody(view->names_.idlePlaying);
}

float CharacterAnimation::GetDuration(std::string_view animation) const {
  return ActiveCharacter().GetSkeleton().Duration(animation);
}

std::vector<std::string> CharacterAnimation::GetSkins() const {
  std::vector<std::string> skins;
  for (const Rig::Skin& skin : ActiveCharacter().DataAsset().skins) skins.push_back(skin.name);
  return skins;
}

void CharacterAnimation::Log(std::string_view message, LogLevel level) {
  core::GameSystem::Log(std::string("Character animation ") + std::string(message), level);
}

std::string CharacterAnimation::Trace(const Node& node) {
  std::string trace = node.Name();
  // For a node C under B under A the result is "C/B/A".
  for (const Node* above = node.Parent(); above != nullptr; above = above->Parent()) {
    trace += "/" + above->Name();
  }
  return trace;
}

}  // namespace purrlo::gameplay
