#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_system.h"
#include "core/states/game_state.h"
#include "engine/base/color.h"
#include "engine/scene/node.h"
#include "gameplay/cats/cat_looks.h"
#include "gameplay/cats/eaten_note.h"
#include "gameplay/cats/skeleton_component.h"
#include "gameplay/cats/trigger_connections.h"
#include "meta/shop/character_data.h"

namespace purrlo::gameplay {

class CharacterSpecialActions;

// The one driver of every cat the game draws: in play, in shop cells and skin panels, in the
// tower, in the daily reward. It holds a skeleton for each family of cats, shows the one that the
// applied character needs, dresses it in the character's skin and plays the named animations of
// each role on it. A gameplay cat also follows the game state and its own bites by itself; every
// other cat does what its owner tells it.
//
// Track 0 carries the body, track 1 the tail. The view runs at most one animation routine of its
// own at a time: the eating operations, the idle loop and the looping poses stop it first, while
// IdleStart, RunAction, SetSkin and HappyNoLoop leave it running, so that it may later replace
// what they set.
class CharacterAnimation : public Component {
 public:
  static constexpr int kNoLongNote = -1;
  static constexpr float kEatShotSpeed = 1.25f;
  // Real seconds of the long bite's beginning before its loop.
  static constexpr float kEatLongBeginSeconds = 1;
  // The longest random wait before the tail starts to wag, so that two cats wag out of step.
  static constexpr float kTailDelayMaxSeconds = 1;
  // The least real time between two actions of the idle loop.
  static constexpr float kLeastIdleActionGapSeconds = 1;

  // What a view is for, from its first moment.
  struct Role {
    // One of the two cats in play, which follows the game state and its bites by itself.
    bool gameplay = true;
    // Shows the loading loop when it begins.
    bool loading = false;
  };

  // `specialActions` is the napping figure, for views that show the end of a song.
  CharacterAnimation(SkeletonComponent& character1, SkeletonComponent& character2,
                     CatAnimationNames names, CharacterSpecialActions* specialActions, Role role);

  // Set by the template that builds the view.
  float idleActionInterval = 15;
  float idleActionDelay = 0;
  // While the game is in one of these, the idle loop goes on.
  std::vector<core::GameState> idleStates;

  // Dressing.

  // Shows the skeleton of the character's family in its skin. False, and no change, when that
  // skeleton has no such skin.
  bool SetSkin(const meta::CharacterData& character);
  void SetSkinByName(std::string_view skinName);
  // The sign of `scaleX` is the way the cat faces: -1 mirrors it.
  void SetDirection(float scaleX);
  // Interface views only, to grey out a cat that is not owned.
  void SetColor(Color colour);
  // The character last applied; null before the first.
  const meta::CharacterData* CatSkinData() const { return data_ ? &*data_ : nullptr; }
  // The first skeleton while none has been shown.
  SkeletonComponent& ActiveCharacter() const;
  // The view has begun: the tower waits for it before dressing a cat.
  bool IsLoaded() const { return isLoaded_; }

  // Poses.

  void IdleStart();
  void IdlePlaying();
  void MissObject();
  void CryLoudly();
  void Happy();
  void ListenMusic();
  void ShowLoading();
  // Once, and then the idle of play.
  void HappyNoLoop();
  // The end of a song: a cat that naps settles down, any other cheers.
  void OnComplete();
  // Back from the nap to the cat's own skeleton.
  void RestoreToDefaultActions();

  // Eating.

  // Once for each note index: the look-ahead and the mouth may both report one bite.
  void EatShot(int noteIndex);
  void EatShotWithSpeed(float speed);
  void EatLongStart();
  void EatLongEnd();
  void ClearEatenNotes() { alreadyEatenNoteIndices_.clear(); }
  bool IsEatingLongNote() const { return isEatingLongNote_; }
  int LongNoteId() const { return longNoteId_; }

  // What the cat's eating triggers report: the mouth bit a note, began a long one or let a note
  // go; the look-ahead saw a bite coming.
  void OnShortNoteEaten(const EatenNote& note);
  void OnLongNoteStarted(const EatenNote& note, int longNoteId);
  void OnNoteLeftMouth(const EatenNote& note);
  void OnShortNotePredicted(int noteIndex);
  void OnLongNotePredicted(int longNoteId);
  // A gameplay view runs `connect` each time it becomes active, with a lifetime that ends when
  // it becomes inactive: that is how it hears its cat's triggers.
  void ConnectWhileActive(TriggerConnections::Connect connect);

  // Idle actions.

  // Plays the character's special action when it is due, else a random idle action; returns its
  // name, empty when there is none to play.
  std::string RunAction();
  // One action, then the idle again; nothing while one is playing.
  void StartSingleAction();
  void StopAction();
  // Actions every `idleActionInterval` while the game stays in `idleStates`.
  void StartIdleAction();

  // 0 for an animation that the skeleton lacks.
  float GetDuration(std::string_view animation) const;
  std::vector<std::string> GetSkins() const;
  const std::string& GetIdleAction(int index) const { return names_.idleActions.at(index); }

  static void Log(std::string_view message, core::LogLevel level);
  // The names of the node and all above it, from the node upward.
  static std::string Trace(const Node& node);

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnStart() override;

  void OnGameStateChanged(core::GameState state);
  void Activate(SkeletonComponent& character);
  void BeginLongNote(int longNoteId);
  void LoopBody(std::string_view animation);
  void StopRunning() { currentCoroutine_.Stop(); }
  void Run(Routine routine);
  bool IsIdleState() const;

  static Routine EatShotRoutine(Ref<CharacterAnimation> view, float speed);
  static Routine EatLongStartRoutine(Ref<CharacterAnimation> view);
  static Routine OnceThenIdlePlaying(Ref<CharacterAnimation> view, std::string animation);
  static Routine SingleAction(Ref<CharacterAnimation> view);
  static Routine IdleActionLoop(Ref<CharacterAnimation> view);

  SkeletonComponent& character1_;
  SkeletonComponent& character2_;
  CatAnimationNames names_;
  CharacterSpecialActions* specialActions_;
  const bool gameplay;
  const bool loading;
  SkeletonComponent* activeCharacter_ = nullptr;
  std::optional<meta::CharacterData> data_;
  TriggerConnections connections_;
  RunningRoutine currentCoroutine_;
  std::vector<int> alreadyEatenNoteIndices_;
  float currentDirection_ = 1;
  int longNoteId_ = kNoLongNote;
  bool isEatingLongNote_ = false;
  bool isLoaded_ = false;
  bool actionRunning_ = false;
  bool showSpecialAction_ = false;
};

}  // namespace purrlo::gameplay
