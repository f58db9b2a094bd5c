/*
 * Prepares the chart for play and drops its notes in frame by frame. Settings and chart may arrive
 * in either order: each handler raises its own flag and calls CalculateNotePositions, which does
 * its work once both are there. From then on OnFrame asks CanSpawn, prepares stars and coins, and
 * lets SpawnNotes walk _allValidNotes from _nextNoteIndexToSpawn. _allValidNoteOriginalPositions
 * runs parallel to that list, so one index serves both. Heights come from HeightAt, which turns a
 * chart time and a Moment into a distance above the sync bar.
 */
#include "notes/spawner/eatable_generator2.h"

#include <fmt/core.h>

#include <algorithm>
#include <exception>

#include "core/game_system.h"
#include "core/states/states_manager.h"
#include "engine/base/enum_names.h"
#include "engine/scene/node.h"
#include "engine/system/time.h"
#include "notes/chart/helper_note_format.h"
#include "notes/chart/midi_loader.h"
#include "notes/items/eatable_collection.h"
#include "notes/items/eatable_object.h"
#include "notes/items/long_note.h"
#include "notes/items/note_format.h"
#include "notes/items/note_pools.h"
#include "notes/items/short_note.h"
#include "notes/song/song_player.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"
#include "services/remote/remote_config.h"

namespace purrlo::notes {
namespace {

using core::GameState;
using core::GameSystem;
using core::LogLevel;
using core::NoteType;

const GameplaySceneTesterSetting* Tunables() {
  return GameplaySceneTesterSetting::Instance();
}

}  // namespace

EatableGenerator2::EatableGenerator2(Parts parts)
    : eatableCollection(parts.eatableCollection),
      shortNotePool(parts.shortNotePool),
      heavyNotePool(parts.heavyNotePool),
      longNotePool(parts.longNotePool),
      midLayerPool(parts.midLayerPool),
      endSongBarTemplate(std::move(parts.endSongBar)) {}

void EatableGenerator2::OnCreate() {
  Register();
}

void EatableGenerator2::OnActivate() {
  Follow(GameplaySceneTesterSetting::OnFinishReadingValues, [this] { ReadSettings(); });
  Follow(Purrlo_MidiLoader::OnFinishReadingMidi,
         [this](const core::NoteList& notes) { TakeChart(notes); });
  Follow(core::StatesManager::OnGameStateChanged,
         [this](GameState state) { OnGameStateChanged(state); });
  // Losing focus shuts the gate that CanSpawn checks; either kind of resume opens it again.
  Follow(core::StatesManager::OnApplicationLoseFocusDuringPlaying,
         [this] { _applicationAllowSpawningNotes = false; });
  Follow(core::StatesManager::OnApplicationResumeFocusAfterSuspended,
         [this] { _applicationAllowSpawningNotes = true; });
  Follow(core::StatesManager::OnApplicationResumeFocusAfterNotSuspended,
         [this] { _applicationAllowSpawningNotes = true; });
  Follow(SongPlayer::OnRewindStarted,
         [this](float duration, float position) { OnRewindStarted(duration, position); });
  Follow(SongPlayer::OnEndlessModeCoroutineStarted, [this] { OnEndlessModeCoroutineStarted(); });
  Follow(EatableCollection::OnFinishReset, [this] { _eatableCollectionFinishedReset = true; });
  Follow(EatableObject::OnNoteReleased,
         [this](const core::NoteData& note) { OnNoteReleased(note); });
}

void EatableGenerator2::OnStart() {
  BonusItems& bonus = BonusItems::Current();
  // The pattern is drawn once here and reused by later plays of this generator. If coins are
  // inactive now, the template stays empty and GenerateBonusCoins returns at once.
  if (bonus.BonusCoinActive()) patternTemplate = bonus.GetPatternTemplate();
  // The chart outlives the scene: one read before the scene was made is the one to play.
  if (!_isMidiRead && !Purrlo_MidiLoader::LoadedSongId().empty()) {
    TakeChart(Purrlo_MidiLoader::GetNoteData());
  }
}

// Setting up.

void EatableGenerator2::ReadSettings() {
  const GameplaySceneTesterSetting* tunables = Tunables();
  if (tunables == nullptr) return;
  _enableStar = services::RemoteConfig::GetBoolConfig(services::RemoteConfig::ENABLE_STAR);
  _noteScale = GameplaySceneTesterSetting::NoteScale();
  lanes =
      LanePositions::Of(tunables->LeftPointX(), tunables->MiddlePointX(), tunables->RightPointX(),
                        GameplaySceneTesterSetting::Offset(), GameSystem::RatioScale() - 1);
  _isSettingRead = true;
  CalculateNotePositions();
}

// Keeps only notes with both a type and a lane, so every index used later, those of the stars
// included, counts valid notes and not chart entries.
void EatableGenerator2::TakeChart(const core::NoteList& notes) {
  try {
    // Raised before CalculateNotePositions below, which would otherwise return without filling the
    // positions.
    _isMidiRead = true;
    _allValidNotes.clear();
    for (const core::NoteRef& note : notes) {
      const core::NoteFormat format = FormatOf(*note);
      if (format.noteType == NoteType::None || format.noteLane == core::LaneType::None) continue;
      _allValidNotes.push_back(note);
    }
    CalculateNotePositions();
    // Forgets the references only; the items themselves are not released here.
    _activeNoteObjects.clear();
    _nextNoteIndexToSpawn = 0;
  } catch (const std::exception& error) {
    GameSystem::Log(error.what(), LogLevel::Error);
  }
}

// Returns false, leaving the old positions alone, while settings or chart are missing.
// OnEndlessModeCoroutineStarted gives up its layout on that result.
bool EatableGenerator2::CalculateNotePositions() {
  if (!_isSettingRead || !_isMidiRead) return false;
  _allValidNoteOriginalPositions.clear();
  for (const core::NoteRef& note : _allValidNotes) {
    const core::NoteFormat format = FormatOf(*note);
    const std::optional<float> x = lanes.X(format.noteLane);
    if (!x) {
      GameSystem::Log(fmt::format("Missing lane assignment, {} {} {}", NameOf(format.noteType),
                                  NameOf(format.noteVelocity), NameOf(format.noteLane)),
                      LogLevel::Warning);
    }
    // A note without a lane position still gets an entry, at 0; skipping it would shift the x of
    // every note after it.
    _allValidNoteOriginalPositions.push_back(x.value_or(0));
  }
  return true;
}

// Each frame of play.

bool EatableGenerator2::CanSpawn() const {
  // ResetGenerator lowers _eatableCollectionFinishedReset and the container's OnFinishReset raises
  // it, so no note is placed between the two, when the container's reset could take it away.
  if (!_isSettingRead || !_isMidiRead || !_eatableCollectionFinishedReset) return false;
  if (!_isInPlayingState || _generateNoteManually || !_applicationAllowSpawningNotes) return false;
  // The first notes of a loop are laid out before its break, and the clock stands at 0 until the
  // sound plays again; the notes that follow are beyond reach until then.
  const SongPlayer* player = SongPlayer::Instance();
  return player != nullptr && !player->IsDuringEndlessModeBreak();
}

// The song time and lead are read once, so everything placed in this frame shares one clock.
// Length and star indices are worked out once per play, until ResetGenerator clears their flags,
// and before SpawnNotes, because PlaceNote looks the indices up.
void EatableGenerator2::OnFrame() {
  if (!CanSpawn()) return;
  const Moment now{.songTime = SongPlayer::Instance()->GetSongTime(), .lead = FrameLead()};
  if (!songLengthUpdated) UpdateSongLength();
  if (!starGenerated) GenerateStars();
  // Before the notes, so that a last note spawned in this frame already finds the coins.
  GenerateBonusCoins(now);
  SpawnNotes(now);
}

void EatableGenerator2::SpawnNotes(const Moment& now) {
  // The clock is the sound's place in the clip; at the pitch of an endless loop, a second of the
  // clip passes in less than a second of travel.
  const double reach = TimeOffsetToReachSyncBar();
  const double pitch = Pitch();
  const int count = static_cast<int>(_allValidNotes.size());
  for (int i = _nextNoteIndexToSpawn; i < count; ++i) {
    const double hitTime = _allValidNotes[i]->timeSinceMidiPlayed / 1000;
    // With a reach of 4 s and pitch 2, a note at 20 s spawns when the clock shows 13 s, since 7 /
    // 2 = 3.5, but not at 11 s, since 9 / 2 = 4.5. Stopping at the first note out of reach relies
    // on the list being in time order.
    if ((hitTime - now.songTime) / pitch > reach) break;
    // Its moment has passed: passed over for good once a later note spawns. After the last one
    // only the marker is left to come.
    if (hitTime < now.songTime) {
      // The index stays where it is, so a skipped note is looked at again next frame and can still
      // fall if the clock goes back before it.
      if (i + 1 < count) continue;
      _nextNoteIndexToSpawn = count;
      PlaceEndSongBar(now);
      break;
    }
    _nextNoteIndexToSpawn = i + 1;
    PlaceNote(i, now, true);
  }
}

EatableObject& EatableGenerator2::PlaceNote(int index, const Moment& moment, bool mayBeStar) {
  const auto star = std::find(starIndices.begin(), starIndices.end(), index);
  // If any condition fails, a note chosen for a star falls as an ordinary note. The endless layout
  // passes mayBeStar as false.
  const bool isStar = mayBeStar && starsInThisLoop && _enableStar && star != starIndices.end() &&
                      BonusItems::Current().Star();
  EatableObject& item =
      isStar ? GenerateStar(index, static_cast<int>(star - starIndices.begin()), moment)
             : GenerateNote(index, moment);
  _activeNoteObjects.emplace_back(item);
  // Covers both the frame-by-frame path and the endless layout; PlaceEndSongBar does nothing while
  // a marker is still alive.
  if (index + 1 == static_cast<int>(_allValidNotes.size())) PlaceEndSongBar(moment);
  return item;
}

// Velocity counts for short notes only: a heavy long note still comes from the long pool.
EatableGenerator2::PoolType EatableGenerator2::PoolOf(const core::NoteFormat& format) {
  if (format.noteType == NoteType::Long) return PoolType::Long;
  if (format.noteType == NoteType::Short && format.noteVelocity == core::Velocity::Heavy) {
    return PoolType::Heavy;
  }
  return PoolType::Short;
}

EatableObject& EatableGenerator2::GenerateNote(int index, const Moment& moment) {
  const core::NoteRef& note = _allValidNotes[index];
  const core::NoteFormat format = FormatOf(*note);
  if (moment.timeAdded != 0) {
    GameSystem::Log("Added time in generate note " + note->ToString(), kWarningLevel);
  }
  const Vec2 position = NotePosition(index, moment);
  EatableObject* item = nullptr;
  switch (PoolOf(format)) {
    case PoolType::Long:
      item = &longNotePool.Get(position, note);
      break;
    case PoolType::Heavy:
      item = &heavyNotePool.Get(position);
      break;
    case PoolType::Short:
      item = &shortNotePool.Get(position);
      break;
  }
  // The long pool was handed the note in Get; the other pools know only the position, so their
  // items receive the record here.
  if (!item->IsLong()) {
    item->InitNote(note, HelperNoteFormat::IsLeftLane(format));
    // Subtracting the index gives earlier notes the higher sorting order: note 5 ranks above note
    // 6.
    item->SetLayer(EatableObject::NOTE_LAYER_NAME, EatableObject::kTopSortingOrder - note->index);
  }
  item->GetNode().SetScale(_noteScale);
  GameSystem::Log("Generate note " + note->ToString(), kDebugLevel);
  return *item;
}

Vec2 EatableGenerator2::NotePosition(int index, const Moment& moment) const {
  const Vec2 position{_allValidNoteOriginalPositions[index],
                      HeightAt(_allValidNotes[index]->timeSinceMidiPlayed, moment)};
  if (moment.timeAdded != 0) {
    GameSystem::Log(fmt::format("time to reach sync bar seconds = {}",
                                (position.y - SyncY() - moment.lead) / NoteSpeed()),
                    LogLevel::Debug);
  }
  GameSystem::Log(fmt::format("Index = {}, position = ({}, {})", index, position.x, position.y),
                  LogLevel::Verbose);
  return position;
}

// Only the stretch of clip is divided by the pitch; latency, delay and added time are already real
// seconds. For a note at 12000 ms, a clock at 10 s, pitch 2 and latency 0.1 s, toBar is 1000 + 100
// = 1100 ms, which at speed 8 is 8.8 units above the bar, plus the lead.
float EatableGenerator2::HeightAt(double chartMs, const Moment& moment) const {
  const SongPlayer* player = SongPlayer::Instance();
  const float delay = player != nullptr ? player->DelayTimeLeft() : 0;
  const double toBar = (chartMs - 1000.0 * moment.songTime) / Pitch() +
                       1000.0 * (GameplaySceneTesterSetting::Latency() + delay + moment.timeAdded);
  return SyncY() + NoteSpeed() * static_cast<float>(toBar / 1000) + moment.lead;
}

// HeightAt adds this to cancel the step the container takes later in the frame; without it, items
// would sit one step too low.
float EatableGenerator2::FrameLead() const {
  return eatableCollection.IsMoving() ? NoteSpeed() * Time::SmoothDelta() : 0;
}

float EatableGenerator2::SyncY() const {
  return Tunables() != nullptr ? Tunables()->GetSyncPositionY() : 0;
}

float EatableGenerator2::NoteSpeed() const {
  return Tunables() != nullptr ? Tunables()->NotesMoveSpeed() : 0;
}

// Callers divide by the result, so a missing player or a pitch of zero or less counts as 1.
float EatableGenerator2::Pitch() const {
  const SongPlayer* player = SongPlayer::Instance();
  const float pitch = player != nullptr ? player->CurAudioPitch() : 1;
  return pitch > 0 ? pitch : 1;
}

float EatableGenerator2::TimeOffsetToReachSyncBar() const {
  const float speed = NoteSpeed();
  // With the limit at 30, a bar at -2 and speed 8, this gives 4 s. A speed of zero, as without
  // tunables, yields 0 instead of a division by zero.
  return speed > 0 ? (Y_UPPER_LIMIT - SyncY()) / speed : 0;
}

}  // namespace purrlo::notes
