#pragma once

#include <string>
#include <vector>

#include "core/records/cat_index.h"
#include "core/records/note_theme_so.h"
#include "core/scene_instance.h"
#include "engine/base/event.h"
#include "engine/scene/node.h"
#include "notes/tunables/screen_percentage_position.h"

namespace purrlo::notes {

// The two cats' first skins, as the tuning panel names them.
enum class CatSkin { White, Brown, Black, Yellow, Santa, Reindeer };

// The gameplay scene's one window onto the stored gameplay settings: the note speed, the start
// delay, the lanes, the lives, the rewind and the look of the food. Some values are read once when
// the scene is made, so that a song plays with the values it started with; the others are read
// at each use. The developer panels read and write the same properties.
class GameplaySceneTesterSetting : public core::SceneInstance<GameplaySceneTesterSetting> {
 public:
  static constexpr float GAME_SPEED_MIN = 1.0f;
  static constexpr float GAME_SPEED_MAX = 3.0f;
  static constexpr int ENDLESS_LIFE_COUNT = 1;
  static constexpr const char* kSyncBarTag = "SyncBar";

  // The sync bar's height is known: the spawner and the song player set themselves up.
  static inline Event<> OnFinishReadingValues;
  static inline Event<bool> onTestSyncStatusChanged;

  // `defaultTheme` dresses the notes while no food is chosen.
  explicit GameplaySceneTesterSetting(const core::NoteThemeSO& defaultTheme)
      : DefaultTheme(&defaultTheme) {}

  // World units a second, times the endless loop's speed.
  float NotesMoveSpeed() const;
  void SetNotesMoveSpeed(float speed);
  float LongNoteTimestep() const { return longNoteTimeStep; }
  void SetLongNoteTimestep(float seconds);
  int LongNoteScorePerTimestep() const { return longNoteScorePerTimestep; }
  void SetLongNoteScorePerTimestep(int score);
  static int StacksPerScoreStep();
  // The stored delay plus the current song's own whole seconds.
  float SongStartDelay() const;
  void SetSongStartDelay(float seconds);
  static float Latency();
  static float Offset();
  static void SetOffset(float offset);
  static float NoteScale();
  static void SetNoteScale(float scale);
  static int LifeCount();
  static void SetLifeCount(int count);
  static float InvincibleTime();
  static void SetInvincibleTime(float seconds);
  static float RewindTime();
  static void SetRewindTime(float seconds);
  static float CatScreenPercentage();
  static void SetCatScreenPercentage(float share);
  float TouchSensitivity() const { return touchSensitivity; }
  void SetTouchSensitivity(float sensitivity);
  static bool TestSyncEnabled();
  static void SetTestSyncEnabled(bool isEnabled);
  // Off, and stored off, until the tutorial is passed.
  static bool IsEndlessMode();
  static void SetIsEndlessMode(bool isEndless);
  static int LeftCatSkin();
  static void SetLeftCatSkin(int skin);
  static int RightCatSkin();
  static void SetRightCatSkin(int skin);
  static float MAX_SCALE();
  static void SetMAX_SCALE(float scale);
  static float ScaleTimeout();
  static void SetScaleTimeout(float seconds);
  static int HitTimeToMax();
  static void SetHitTimeToMax(int count);
  static float TweenTime();
  static void SetTweenTime(float seconds);
  static bool IsScaleCollider();
  static void SetIsScaleCollider(bool isScaled);
  static bool PrintDebug();
  float GameSpeed() const { return gameSpeed; }
  void SetGameSpeed(float speed);

  float LeftPointX() const { return leftPointX; }
  float MiddlePointX() const { return middlePointX; }
  float RightPointX() const { return rightPointX; }
  float GetSyncPositionY() const { return _syncY; }

  // The chosen food's look, or the default one.
  const core::NoteThemeSO& GetTheme() const;
  core::ThemeColor GetLaneColorOfOneCat(core::CatIndex cat) const;
  std::string GetCatSkinName(CatSkin skin) const;
  std::string GetLeftCatSkinName(bool isLeft) const;
  void ResetEndlessSettings();

  float leftPointX = -5;
  float middlePointX = 0;
  float rightPointX = 5;
  const core::NoteThemeSO* DefaultTheme;

 private:
  void OnCreate() override;
  void OnStart() override;

  void PlaceOnScreen();
  void ReadCachedValues();

  float touchSensitivity = 0;
  core::ThemeColor leftObjectColor = core::ThemeColor::Brown;
  core::ThemeColor rightObjectColor = core::ThemeColor::Pink;
  float notesMoveSpeed = 0;
  float longNoteTimeStep = 0;
  int longNoteScorePerTimestep = 0;
  float _gameStartDelay = 0;
  Node* syncBar = nullptr;
  float _syncY = 0;
  float gameSpeed = 1;
  std::vector<IScreenPercentagePosition*> affectedObjects;
  bool isInvoked = false;
};

}  // namespace purrlo::notes
