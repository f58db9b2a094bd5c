#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/game_system.h"
#include "core/records/note_data.h"
#include "core/scene_instance.h"
#include "core/states/game_state.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "notes/spawner/bonus_items.h"
#include "notes/spawner/lane_positions.h"

namespace purrlo::notes {

class EatableCollection;
class EatableObject;
class LongNotePool;
class MidLayerPool;
class ShortNotePool;

// Turns the chart into falling food. Each frame of play it takes from the pools every note whose
// time has come within reach of the top of the play area, and hangs it in the note container at
// the height that brings it to the sync bar exactly when the song's sound reaches the note's time.
// It also places the three stars, the bonus coins after the last note and the end-of-song marker,
// moves all of them back on a rewind, and lays out the first notes of each endless loop.
class EatableGenerator2 : public core::SceneInstance<EatableGenerator2> {
 public:
  // World height at which notes appear, far enough above the screen to be unseen.
  static constexpr float Y_UPPER_LIMIT = 30.0f;
  // Seconds of travel between the end of the last note and the end-of-song marker, and between the
  // last coin and the marker.
  static constexpr float TIME_FROM_LAST_NOTE_TO_END_SONG_BAR = 1.0f;
  // Seconds of travel between the end of the last note and the bonus coins.
  static constexpr float TIME_SPAWN_AFTER_LAST_NOTE = 1.0f;
  // Real seconds after an endless break before a note laid out for it checks its height.
  static constexpr float kRespawnResyncMargin = 0.2f;

  enum class PoolType { Short, Long, Heavy };

  // The last note of the chart left play.
  static inline Event<> OnSongLastNoteReleased;
  // Once a play: how far into the song each star ends, as shares of its length.
  static inline Event<const std::vector<float>&> OnStarRelativePositionUpdated;

  using MarkerTemplate = std::function<EatableObject&(Node& parent)>;

  struct Parts {
    EatableCollection& eatableCollection;
    ShortNotePool& shortNotePool;
    ShortNotePool& heavyNotePool;
    LongNotePool& longNotePool;
    MidLayerPool& midLayerPool;
    // Builds the end-of-song marker: an item that carries a LastNoteHitSignifier.
    MarkerTemplate endSongBar;
  };

  explicit EatableGenerator2(Parts parts);

  float NoteScale() const { return _noteScale; }
  bool EnableStar() const { return _enableStar; }
  MidLayerPool& GetMidLayerPool() const { return midLayerPool; }
  // The end of the last valid note, in milliseconds.
  float SongLengthMS();
  const std::vector<float>& StarRelativePositions() const { return starRelativePositions; }
  const std::vector<int>& StarIndices() const { return starIndices; }

  // Releases every note still in play, with the marker and the coins of the play that has ended.
  void ClearAllActiveNotes();

  // What is in play, for the gameplay and the tests.
  const core::NoteList& ValidNotes() const { return _allValidNotes; }
  std::vector<EatableObject*> ActiveNotes() const;
  int NextNoteIndexToSpawn() const { return _nextNoteIndexToSpawn; }
  EatableObject* EndSongBar() const;
  CoinPatternFace* BonusCoinPattern() const;
  const LanePositions& Lanes() const { return lanes; }
  // Seconds of travel from the top of the play area to the sync bar, at the current speed.
  float TimeOffsetToReachSyncBar() const;

 private:
  // The moment for which an item is placed: the song time, seconds added on top of it (the break
  // before an endless loop), and the container's step still to come in this frame.
  struct Moment {
    float songTime = 0;
    float timeAdded = 0;
    float lead = 0;
  };

  // A placed coin pattern, and when it and the marker behind it reach the bar.
  struct PlacedPattern {
    Ref<CoinPatternFace> pattern;
    double arrivalMs = 0;
    // The marker's time behind the pattern's last coin.
    double markerMs = 0;
  };

  // The levels of the spawner's routine lines and of its warnings.
  static constexpr core::LogLevel kDebugLevel = core::LogLevel::Debug;
  static constexpr core::LogLevel kWarningLevel = core::LogLevel::Warning;

  // The item, while it is there: one whose node is being destroyed is gone already.
  template <typename T>
  static T* Alive(const Ref<T>& ref) {
    T* target = ref.Get();
    return target != nullptr && !target->IsDestroyed() ? target : nullptr;
  }

  void OnCreate() override;
  void OnActivate() override;
  void OnStart() override;
  void OnFrame() override;

  // Setting up.
  void ReadSettings();
  void TakeChart(const core::NoteList& notes);
  bool CalculateNotePositions();

  // Each frame of play.
  bool CanSpawn() const;
  void SpawnNotes(const Moment& now);
  EatableObject& PlaceNote(int index, const Moment& moment, bool mayBeStar);
  EatableObject& GenerateNote(int index, const Moment& moment);
  EatableObject& GenerateStar(int index, int starIndex, const Moment& moment);
  static PoolType PoolOf(const core::NoteFormat& format);
  Vec2 NotePosition(int index, const Moment& moment) const;
  // The world height at `moment` of what reaches the bar at chart time `chartMs`: as far above it
  // as the notes fall in the real time until then, with the latency and the start delay still to
  // run.
  float HeightAt(double chartMs, const Moment& moment) const;
  // How far the container will still move in this frame, after the spawner has placed its notes.
  float FrameLead() const;
  float SyncY() const;
  float NoteSpeed() const;
  float Pitch() const;

  // Stars, coins and the end of the song.
  void GenerateStars();
  void UpdateSongLength();
  void GenerateBonusCoins(const Moment& now);
  void PlaceEndSongBar(const Moment& moment);
  double EarliestMarkerMs(float songTime) const;
  // Destroys the coin pattern of the play that has ended.
  void DropPattern();

  // Rewind and the endless loop.
  void OnRewindStarted(float duration, float position);
  void KeepAheadOfTheClock(EatableObject& bar, float position);
  void RewindPattern(float duration, float position);
  void OnEndlessModeCoroutineStarted();

  void OnGameStateChanged(core::GameState state);
  void ResetGenerator();
  void OnNoteReleased(const core::NoteData& note);

  EatableCollection& eatableCollection;
  ShortNotePool& shortNotePool;
  ShortNotePool& heavyNotePool;
  LongNotePool& longNotePool;
  MidLayerPool& midLayerPool;
  MarkerTemplate endSongBarTemplate;

  float _noteScale = 1;
  LanePositions lanes;
  bool _enableStar = true;
  core::NoteList _allValidNotes;
  std::vector<float> _allValidNoteOriginalPositions;
  std::vector<Ref<EatableObject>> _activeNoteObjects;
  int _nextNoteIndexToSpawn = 0;
  bool _isSettingRead = false;
  bool _isMidiRead = false;
  bool _isInPlayingState = false;
  bool _eatableCollectionFinishedReset = false;
  bool _applicationAllowSpawningNotes = true;
  bool _generateNoteManually = false;

  std::vector<int> starIndices;
  std::vector<float> starRelativePositions;
  bool starGenerated = false;
  // Stars fall in the first loop of a play only, so that an endless play earns three at most.
  bool starsInThisLoop = false;
  float songLengthMS = 0;
  bool songLengthUpdated = false;
  BonusItems::PatternTemplate patternTemplate;
  bool _bonusCoinGenerated = false;
  std::optional<PlacedPattern> placedPattern;
  Ref<EatableObject> _endSongBarInstance;
  // Renewed to stop the pattern's rewind.
  Scope patternRewind;
};

}  // namespace purrlo::notes
