#include <fmt/core.h>

#include <memory>

#include "catalogue/song_manager.h"
#include "core/game_system.h"
#include "engine/motion/tweening.h"
#include "engine/physics/triggers.h"
#include "engine/scene/node.h"
#include "notes/items/eatable_collection.h"
#include "notes/items/eatable_move.h"
#include "notes/items/eatable_object.h"
#include "notes/song/song_player.h"
#include "notes/spawner/eatable_generator2.h"

// When the sound goes back, everything in play goes back with it; when an endless loop begins,
// its first notes are laid out before the music starts again.
namespace purrlo::notes {
namespace {

using core::GameSystem;
using core::LogLevel;

}  // namespace

void EatableGenerator2::OnRewindStarted(float duration, float position) {
  const SongPlayer* player = SongPlayer::Instance();
  // Whatever is left of a start delay, or of an endless break, still lies ahead of the notes.
  const float addedTime = player != nullptr ? player->DelayTimeLeft() : 0;
  if (player != nullptr && player->IsDuringEndlessModeBreak()) {
    GameSystem::Log(fmt::format("Added time = {}", addedTime), LogLevel::Debug);
  }
  GameSystem::Log("Start Rewinding All notes", LogLevel::Debug);
  const float syncY = SyncY();
  const float speed = NoteSpeed();
  const auto rewind = [&](EatableObject& item) {
    // A note that was missed at the floor comes back into play.
    item.Enable();
    if (EatableMove* move = item.Move()) {
      move->StartRewinding(duration, position, syncY, speed, addedTime);
    }
  };
  for (EatableObject* item : ActiveNotes()) rewind(*item);
  if (placedPattern) RewindPattern(duration, position);
  if (EatableObject* bar = Alive(_endSongBarInstance)) {
    KeepAheadOfTheClock(*bar, position);
    rewind(*bar);
  } else {
    GameSystem::Log("Cannot rewind end song bar null object ", LogLevel::Error);
  }
}

// A rewind shorter than the time since the marker was met would leave it behind the bar.
void EatableGenerator2::KeepAheadOfTheClock(EatableObject& bar, float position) {
  const core::NoteRef& record = bar.NoteData();
  const double earliestMs = EarliestMarkerMs(position);
  if (record == nullptr || record->timeSinceMidiPlayed >= earliestMs) return;
  auto ahead = std::make_shared<core::NoteData>(*record);
  ahead->timeSinceMidiPlayed = earliestMs;
  bar.InitNote(std::move(ahead), core::CatIndex::None);
}

void EatableGenerator2::RewindPattern(float duration, float position) {
  CoinPatternFace* pattern = BonusCoinPattern();
  if (pattern == nullptr) {
    GameSystem::Log("Cannot rewind bonus coins null object ", LogLevel::Error);
    return;
  }
  patternRewind.Renew();
  Node& node = pattern->GetNode();
  const float targetY = HeightAt(placedPattern->arrivalMs, {.songTime = position});
  tween::To(
      node, targetY, duration, [&node] { return node.WorldPosition().y; },
      [&node](float y) {
        node.SetWorldPosition({node.WorldPosition().x, y});
        Triggers::ForgetMotionBelow(node);
      })
      .Id(Lifetime(patternRewind))
      .RealTime();
}

void EatableGenerator2::OnEndlessModeCoroutineStarted() {
  _generateNoteManually = true;
  if (!CalculateNotePositions()) {
    GameSystem::Log("Fail to init note after reset speed", LogLevel::Error);
    _generateNoteManually = false;
    return;
  }
  // Back to the start before anything is placed in it.
  eatableCollection.OnEndlessModeCoroutineStarted();
  _nextNoteIndexToSpawn = 0;
  starsInThisLoop = false;
  const float breakSeconds = catalogue::SongManager::endlessModeTimeBreak;
  const double reach = TimeOffsetToReachSyncBar() + breakSeconds;
  const double pitch = Pitch();
  const Moment start{.songTime = 0, .timeAdded = breakSeconds};
  const int count = static_cast<int>(_allValidNotes.size());
  for (int i = 0; i < count; ++i) {
    if (_allValidNotes[i]->timeSinceMidiPlayed / pitch / 1000 > reach) break;
    _nextNoteIndexToSpawn = i + 1;
    EatableObject& note = PlaceNote(i, start, false);
    // Its height only agrees with the clock once the sound plays again.
    if (EatableMove* move = note.Move()) move->DelaySyncFor(breakSeconds + kRespawnResyncMargin);
    if (i + 1 == count) {
      GameSystem::Log(
          "Last note generated during Endless Mode break, " + _allValidNotes[i]->ToString(),
          LogLevel::Error);
    }
  }
  _generateNoteManually = false;
}

}  // namespace purrlo::notes
