#pragma once

#include <vector>

#include "core/game_system.h"
#include "core/records/cat_index.h"
#include "core/records/note_data.h"
#include "core/scene_instance.h"
#include "core/states/game_state.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "gameplay/scene/gameplay_scene_events.h"
#include "meta/shop/character_data.h"
#include "meta/shop/shop_screen_events.h"
#include "notes/tunables/screen_percentage_position.h"

namespace purrlo::core {
class CanvasUtil;
}

namespace purrlo::notes {
class EatableObject;
}

namespace purrlo::gameplay {

class CatCharacter;
class LifeRow;
class Shelf;

// The gameplay scene's manager. It finds the two cats, holds the lives left in the song, starts or
// resumes play when both halves of the screen are held (the start rule), decides whether food that
// reaches the floor costs a life (the miss rule), keeps the song's progress by the last note eaten,
// and has the cats fidget on the home and pause screens. While the shop or the theme screen is
// open it stages the cats above it: they glide up with their shelves, slide sideways to bring the
// chosen one to the middle, and glide back when the screen closes.
class GameplaySceneManager : public core::SceneInstance<GameplaySceneManager>,
                             public notes::IScreenPercentagePosition,
                             public GameplaySceneEvents {
 public:
  static constexpr const char* kCatTag = "Cat";
  // Real seconds that the hit-ignore window lasts at most.
  static constexpr float IGNORE_TIME = 5.0f;
  // Real seconds after ActionPhase or Restart before a touch can start the song.
  static constexpr float kArmInputSeconds = 0.5f;
  // Real seconds before the first idle action.
  static constexpr float kFirstIdleActionSeconds = 1;
  // An InvincibleTime above this forgives every note.
  static constexpr float kAlwaysInvincibleSeconds = 9.9f;

  // The share of the screen's height, from its bottom, at which the cats' mouths stand while
  // staged.
  static constexpr float SHOP_CAT_SCREEN_PCT = 0.8f;
  // World units that the cats slide for a screen pixel of swipe.
  static constexpr float convertFactor = 0.0062f;
  // The groups of the staging tweens: the glides up and down, and the slides sideways.
  static constexpr const char* verticleTweenId = "shopTweenId";
  static constexpr const char* horizontalTweenId = "shop_tween";
  // Seconds of a glide, of a slide back to the middle, and of a switch of cats.
  static constexpr float kStagingSeconds = 0.2f;
  // Real seconds after the cats are placed on the screen before their home heights are noted.
  static constexpr float kHomeHeightsDelaySeconds = 0.1f;

  struct Setup {
    AudioClip completedSfx;
    // Shown when the song is completed; it plays each time it is shown.
    Node* completedVfx = nullptr;
    CatCharacter* leftCharacter = nullptr;
    CatCharacter* rightCharacter = nullptr;
    float actionInterval = 7.5f;

    // The shelves under the cats, whose outlines show the chosen one.
    Shelf* leftShelf = nullptr;
    Shelf* rightShelf = nullptr;
    // Holds both cats and their shelves at the world's origin; it slides sideways to bring one cat
    // to the middle, by `deltaX` world units to either side.
    Node* characterGroup = nullptr;
    float deltaX = 2.5f;
    // World units from a cat's feet up to its mouth.
    float mouthAboveFeet = 0;
    // The canvas over the world, whose scale turns the banner's height into screen pixels.
    core::CanvasUtil* canvasUtil = nullptr;
  };

  explicit GameplaySceneManager(Setup setup);

  // Food passed the floor line: the miss rule.
  void ObjectHitFloor(notes::EatableObject& eatableObject);
  int CurrentLifes() const { return currentLifes; }
  // Lives back to the lives setting, and the row full.
  void ResetGame();
  // False, and no change, for nothing or less, or while the lives are below 0.
  bool AddTotalLife(int add);
  void ResetTotalLife();
  // The row of life icons, once the interface has one; null for none.
  void UseLifeRow(LifeRow* row);

  // Milliseconds of the long note that cat is eating, 0 for none.
  double GetLeftCatEatingNoteDurationMS() const;
  double GetRightCatEatingNoteDurationMS() const;
  float GetLongestEatingNoteDurationSeconds() const;

  Node* GetCharacter(bool isLeft) const { return isLeft ? GetLeftCat() : GetRightCat(); }
  Node* GetLeftCat() const { return leftCat.Get(); }
  Node* GetRightCat() const { return rightCat.Get(); }
  void SetCharacter(const meta::CharacterData& characterData, bool isLeft);

  const core::NoteData* LastEatenNoteData() const { return _lastEatenNoteData.get(); }
  int SongProgress() const { return songProgress; }

  bool IsPlaying() const { return isPlaying; }
  bool IsReadyForPlaying() const { return readyForPlaying; }
  bool IsIgnoringNoteHits() const { return ignoreNoteHit; }

  // The staging.

  // Notes the cats' home heights a moment later; the share itself is the cats' business.
  void SetPosition(float catScreenPercentage) override;
  // Where the pair has slid: below 0 the right cat is in the middle.
  float GetCharacterGroupPositionX() const;
  void TurnOffShelfHighlights();
  // The world height of the cats' mouths while staged, lower while the banner shows.
  float StagedMouthY();
  bool IsShopOpen() const { return isShopOpen; }

 private:
  void OnCreate() override { Register(); }
  void OnActivate() override;
  void OnStart() override;
  void FollowStaging();

  void FindCats();
  void SetUpLives();
  CatCharacter* Character(bool isLeft) const;

  // The start rule.
  void OnPointerDown(bool isLeft);
  void OnPointerUp(bool isLeft);
  void CheckStart();
  void EnableCheckingInput();
  void DisableCheckingInput();
  void CompleteRewindCheckInput() { EnableCheckingInput(); }

  // The miss rule.
  bool CheckInvincible(const notes::EatableObject& eatable) const;
  void LoseHealth(const notes::EatableObject& eatable);
  void ResetLivesOnRevive();

  void OnGameStateChanged(core::GameState state);
  void ResetValuesForEndlessMode() { lastMissedMidiTimeDouble = 0; }

  // Idle actions.
  void StartIdleAction();
  void StopIdleAction(core::GameState state);
  static Routine IdleActions(Ref<GameplaySceneManager> manager);

  // The staging.
  static Routine RecordHomeHeights(Ref<GameplaySceneManager> manager);
  void SetupShopVars();
  void OnShopOpen();
  void OnShopClose();
  void MoveCharacterForShop();
  void MoveCharacterHome();
  void GlideTo(float shelfY, float catY);
  void OnBannerVisibilityChanged(bool isVisible, Vec2 bannerSize);
  void OnShopIndexChanged(int index);
  void OnCharacterSwitch(core::CatIndex selectedCat, meta::CharacterPageEvents::SwitchDone done);
  void SwitchCharacter(bool isLeft, meta::CharacterPageEvents::SwitchDone done, float duration);
  void OnSwipeControlStart();
  void OnSwipeControlMove(float distance);
  void EnableCatMovement(bool isEnabled);
  Node* Group() const { return CharacterGroup.Get(); }

  // The song's progress.
  void OnLoadingMidiCompleted(const core::NoteList& allNotes);
  void UpdateLastEatenNote(const core::NoteData& note);

  std::vector<Ref<Node>> cats;
  Ref<Node> leftCat;
  Ref<Node> rightCat;
  AudioClip completedSfx;
  Ref<Node> completedVfx;
  LifeRow* lifeManager = nullptr;
  CatCharacter* leftCharacter;
  CatCharacter* rightCharacter;
  float actionInterval;
  bool isPlaying = false;
  bool readyForPlaying = false;
  bool isLeftActive = false;
  bool isRightActive = false;
  std::vector<core::GameState> AllowedGameStatesToCheckInput;
  int currentLifes = 0;
  double lastMissedMidiTimeDouble = 0;
  bool ignoreNoteHit = false;
  bool currentCharacterIsLeft = true;
  std::vector<core::GameState> idleActionStates;
  std::vector<core::GameState> noIdleActionStates;
  core::LogLevel _debugLevel = core::LogLevel::Warning;
  core::NoteRef _lastEatenNoteData;
  core::NoteRef _lastMidiNote;
  int songProgress = 0;
  RunningRoutine idleActionCoroutine;
  bool hasIdleActionCoroutine = false;
  // Renewed to end the hit-ignore window's wait.
  Scope ignoreWindow;

  // The staging.
  Ref<Shelf> leftShelf;
  Ref<Shelf> rightShelf;
  Ref<Node> CharacterGroup;
  float deltaX;
  float mouthAboveFeet;
  Ref<core::CanvasUtil> canvasUtil;
  // World heights on the home screen, of the left shelf and the left cat.
  float shelfPosition = 0;
  float characterPosition = 0;
  RunningRoutine recordingHomeHeights;
  // World heights while staged, and the shift added while the banner shows (0 or below).
  float _catYInShop = 0;
  float characterBannerOffset = 0;
  float _shelfYShop = 0;
  bool isSetUp = false;
  // Where the pair stood when a swipe began.
  float startX = 0;
  bool isShopOpen = false;
};

}  // namespace purrlo::gameplay
