#include <fmt/core.h>

#include <algorithm>
#include <memory>

#include "core/game_system.h"
#include "engine/physics/triggers.h"
#include "engine/scene/node.h"
#include "notes/chart/helper_note_format.h"
#include "notes/items/eatable_collection.h"
#include "notes/items/eatable_move.h"
#include "notes/items/eatable_object.h"
#include "notes/items/note_format.h"
#include "notes/spawner/eatable_generator2.h"
#include "notes/spawner/star_placement.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

// What the spawner places besides the chart's notes: the stars, the bonus coins after the last
// note, and the marker whose arrival ends the song.
namespace purrlo::notes {
namespace {

using core::GameSystem;

void JumpTo(Node& node, Vec2 worldPosition) {
  node.SetWorldPosition(worldPosition);
  Triggers::ForgetMotionBelow(node);
}

}  // namespace

float EatableGenerator2::SongLengthMS() {
  if (songLengthMS == 0 && !songLengthUpdated) UpdateSongLength();
  return songLengthMS;
}

void EatableGenerator2::UpdateSongLength() {
  songLengthMS = static_cast<float>(SongLengthOf(_allValidNotes));
  songLengthUpdated = true;
}

void EatableGenerator2::GenerateStars() {
  starGenerated = true;
  starsInThisLoop = true;
  starIndices.clear();
  const double length = SongLengthMS();
  for (float position : BonusItems::Current().StarPositions()) {
    const int index = FindStarIndex(position, _allValidNotes, starIndices, length);
    starIndices.push_back(index);
    GameSystem::Log(fmt::format("star position = {}, index = {}", position, index), kDebugLevel);
  }
  starRelativePositions = StarRelativePositionsOf(starIndices, _allValidNotes, length);
  OnStarRelativePositionUpdated.Raise(starRelativePositions);
  for (int index : starIndices) {
    GameSystem::Log(fmt::format("Generate star indices = {}", index), kDebugLevel);
  }
}

EatableObject& EatableGenerator2::GenerateStar(int index, int starIndex, const Moment& moment) {
  GameSystem::Log("Generate star here", kDebugLevel);
  const core::NoteRef& note = _allValidNotes[index];
  EatableObject& star = Spawn(BonusItems::Current().Star(), eatableCollection.GetNode(), starIndex);
  Node& node = star.GetNode();
  JumpTo(node, NotePosition(index, moment));
  node.SetActive(true);
  star.InitNote(note, HelperNoteFormat::IsLeftLane(FormatOf(*note)));
  star.SetLayer(EatableObject::NOTE_LAYER_NAME, EatableObject::kTopSortingOrder - note->index);
  star.Enable();
  if (EatableMove* move = node.Get<EatableMove>()) move->GetVars();
  node.SetScale(_noteScale);
  return star;
}

void EatableGenerator2::GenerateBonusCoins(const Moment& now) {
  if (_bonusCoinGenerated || !patternTemplate || _allValidNotes.empty()) return;
  if (!BonusItems::Current().BonusCoinActive()) return;
  GameSystem::Log(fmt::format("Generate bonus coin here. Cur song time = {}", now.songTime),
                  kWarningLevel);
  _bonusCoinGenerated = true;
  GameSystem::Log(fmt::format("Latency = {}", GameplaySceneTesterSetting::Latency()),
                  kWarningLevel);
  // The coins begin one second of travel after the end of the last note.
  const core::NoteData& last = *_allValidNotes.back();
  const double travelMs = 1000.0 * Pitch();
  const double arrivalMs =
      last.timeSinceMidiPlayed + last.durationMilliseconds + TIME_SPAWN_AFTER_LAST_NOTE * travelMs;
  CoinPatternFace& pattern = Spawn(patternTemplate, eatableCollection.GetNode());
  Node& node = pattern.GetNode();
  JumpTo(node, {0, HeightAt(arrivalMs, now)});
  pattern.Enable();
  pattern.UpdateLanePositionX(lanes.one, lanes.two, lanes.three, lanes.four);
  // The marker follows the last coin as it follows the last note in a play without coins.
  const float lastCoinAbove = pattern.GetLastCoinWorldPosition().y - node.WorldPosition().y;
  const double speed = NoteSpeed() > 0 ? NoteSpeed() : 1;
  const double markerMs =
      arrivalMs + (lastCoinAbove / speed + TIME_FROM_LAST_NOTE_TO_END_SONG_BAR) * travelMs;
  placedPattern = PlacedPattern{.pattern = pattern, .arrivalMs = arrivalMs, .markerMs = markerMs};
}

void EatableGenerator2::PlaceEndSongBar(const Moment& moment) {
  if (!endSongBarTemplate || Alive(_endSongBarInstance) != nullptr) return;
  const core::NoteData& last = *_allValidNotes.back();
  // Behind the coins while they are there; otherwise, as in every later loop of an endless play,
  // one second of travel after the end of the last note.
  const CoinPatternFace* pattern = BonusCoinPattern();
  const double lastEndMs = last.timeSinceMidiPlayed + (last.isLong ? last.durationMilliseconds : 0);
  const double behindMs = pattern != nullptr
                              ? placedPattern->markerMs
                              : lastEndMs + TIME_FROM_LAST_NOTE_TO_END_SONG_BAR * 1000.0 * Pitch();
  const double arrivalMs = std::max(behindMs, EarliestMarkerMs(moment.songTime));
  auto record = std::make_shared<core::NoteData>(last);
  record->timeSinceMidiPlayed = arrivalMs;
  record->durationMilliseconds = 0;
  record->isLong = false;
  record->haveSpecialEffect = false;
  EatableObject& bar = Spawn(endSongBarTemplate, eatableCollection.GetNode());
  JumpTo(bar.GetNode(), {0, HeightAt(arrivalMs, moment)});
  bar.InitNote(std::move(record), core::CatIndex::None);
  _endSongBarInstance = bar;
}

// A marker behind the clock would never reach a mouth, and the song would never end: wherever it
// is placed, it arrives no sooner than a marker's travel from now.
double EatableGenerator2::EarliestMarkerMs(float songTime) const {
  return 1000.0 * songTime + TIME_FROM_LAST_NOTE_TO_END_SONG_BAR * 1000.0 * Pitch();
}

void EatableGenerator2::DropPattern() {
  patternRewind.Renew();
  if (CoinPatternFace* pattern = BonusCoinPattern()) pattern->GetNode().Destroy();
  placedPattern.reset();
}

}  // namespace purrlo::notes
