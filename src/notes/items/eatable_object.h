#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game_system.h"
#include "core/records/cat_index.h"
#include "core/records/note_data.h"
#include "core/records/note_theme_so.h"
#include "engine/base/event.h"
#include "engine/draw/sprite.h"
#include "engine/draw/sprite_view.h"
#include "engine/physics/triggers.h"
#include "engine/scene/node.h"
#include "notes/items/falling_item.h"

namespace purrlo::notes {

class EatableMove;

// The base of everything that falls toward the cats: short, heavy and long notes and stars. It
// carries the note it shows and the side of the cat it belongs to, watches for the floor line, and
// offers the one set of operations through which the spawner, the cats, the floor and the container
// act on an item without knowing its kind. The item does not move by itself: it hangs in the note
// container, and its EatableMove makes it fall fast once it has passed the cats.
class EatableObject : public Component, public FallingItem {
 public:
  // The sorting layer of every falling item, and the tag that the cats, the sync bar and the floor
  // look for.
  static constexpr const char* NOTE_LAYER_NAME = "Eatable";
  static constexpr const char* kTag = "Eatable";
  // An item whose world y is strictly below this has reached the floor.
  static constexpr float kFloorLineY = -3.5f;
  // The sorting order of note 0; later notes draw below earlier ones.
  static constexpr int kTopSortingOrder = 999;

  // An item left play for good: eaten, released at the floor or cleared.
  static inline Event<const core::NoteData&> OnNoteReleased;
  // Points for the song's score, as the item is eaten. The gameplay's score counter follows it.
  static inline Event<int> OnScoreAdded;
  // An item passed the floor line while that counts; the floor breaks it and hands it on.
  static inline Event<EatableObject&> OnPassedFloorLine;
  // The note's time in milliseconds, when a cat bites it; the sync test panel follows it.
  static inline Event<double> OnSyncTested;
  static inline bool isDebug = false;

  // What an item's template gives it.
  struct Parts {
    // Shown by its own child node, which is hidden when the item is eaten or disabled.
    SpriteView* noteSprite = nullptr;
    BoxCollider* foodCollider = nullptr;
    // Game seconds between the bite and hiding the sprite.
    float delayUntilHitEffect = 0;
    bool notShowVFX = false;
    int noteScore = 1;
    std::vector<Sprite> noteSprites;
  };

  explicit EatableObject(Parts parts);

  // The sorting layer of that name.
  static int SortingLayer(std::string_view layerName);

  virtual bool CheckHitFloor();
  void InitNote(core::NoteRef noteData, core::CatIndex catIndex);
  virtual void GetNoteSprite(core::CatIndex catIndex);
  void SetupTheme();
  // `catMouth` is the sprite of the eating cat's mouth.
  virtual void OnCollidingWithCat(SpriteView& catMouth);
  // What every bite does: the score, and the hit effect a moment later.
  void ScoreBite();
  virtual void OnStayCollidingWithCat() {}
  virtual void OnCollidingWithFLoor();
  virtual void TryRelease();
  void DelayedHitEffect();
  virtual void OnExitCollidingWithCat(SpriteView& /*catMouth*/) {}
  void SetLayer(std::string_view layerName, int sortingOrder);
  virtual void IncreaseMove();
  virtual void Disable();
  virtual void Enable();

  void CheckForEndSong() { isCheckingEndSong = true; }
  // Signals the end of the song once, when armed and the item carries the end-of-song marker.
  bool EndSong();
  void InvokeRelease();
  // Announces the release, once a life: false when this life of the item was released already,
  // as a long note that the cats let go of after the spawner cleared it.
  bool BeginRelease();
  void TestSync();

  bool NotShowVFX() const { return notShowVFX; }
  bool IsActiveNote() const override { return isActive; }
  bool IsCheckingEndSong() const { return isCheckingEndSong; }
  bool FloorHit() const { return floorHit; }
  virtual bool IsLong() const { return false; }
  // A star breaks on the floor in its own way.
  virtual bool IsStar() const { return false; }
  const core::NoteRef& NoteData() const override { return noteData; }
  bool IsHittingCat() const override { return false; }
  core::CatIndex CatIndex() const { return catIndex; }
  const core::NoteThemeSO* Theme() const { return theme; }
  int NoteScore() const { return noteScore; }
  SpriteView* NoteSprite() const { return noteSprite; }
  BoxCollider* FoodCollider() const { return foodCollider; }
  EatableMove* Move() const { return move; }
  // Ends whatever this life of the item left pending, such as a delayed hide; a pooled item calls
  // it as it is taken and parked, so that its next life starts clean.
  void ForgetLife();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  // Tied to this life of the item.
  Lifetime ThisLife() const { return life_; }
  void Log(const std::string& line, core::LogLevel level) const;
  std::string NoteText() const;
  int NoteIndex() const;
  void ShowSprite(bool isShown);

  int noteScore;
  SpriteView* noteSprite;
  std::vector<Sprite> noteSprites;
  core::CatIndex catIndex = core::CatIndex::None;
  const core::NoteThemeSO* theme = nullptr;
  float delayUntilHitEffect;
  BoxCollider* foodCollider;
  core::NoteRef noteData;
  EatableMove* move = nullptr;
  bool isReleased = false;
  bool notShowVFX;
  bool isCheckingEndSong = false;
  bool isActive = true;
  bool floorHit = false;
  core::LogLevel _logLevel = core::LogLevel::Debug;
  core::LogLevel _warningLevel = core::LogLevel::Warning;

 private:
  Scope life_;
};

}  // namespace purrlo::notes
