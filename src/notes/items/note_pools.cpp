/*
 * Makes, hands out and takes back the three kinds of pooled item. The shared base gives its
 * ObjectPool four hooks, and these call the virtual methods in which each concrete pool prepares
 * or resets its own kind. A Get takes an item, which runs OnTaken, and only then moves it to where
 * it is wanted. A Release goes through Park, which moves the item far away, hangs it under the
 * pool's node again and lets OnParked clear it.
 */
#include "notes/items/note_pools.h"

#include <exception>

#include "core/game_system.h"
#include "core/states/states_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/triggers.h"
#include "engine/scene/node.h"
#include "notes/chart/helper_note_format.h"
#include "notes/items/long_note.h"
#include "notes/items/long_note_mid_layer.h"
#include "notes/items/note_format.h"
#include "notes/items/short_note.h"

namespace purrlo::notes {
namespace {

using core::GameSystem;
using core::LogLevel;

// A failed take is told this many times, so that it stands out in a device's log.
constexpr int kErrorRepeats = 5;
// Parked items are spread over this many units each way, from -5 to 4.
constexpr int kParkingSpread = 10;
constexpr int kParkingLowest = -5;

// Draws of 0 and 9 give offsets of -5 and 4, so the item waits at (9994, 10003).
Vec2 ParkingSpot() {
  Random& random = Random::ForLooks();
  const auto a = static_cast<float>(kParkingLowest + random.Below(kParkingSpread));
  const auto b = static_cast<float>(kParkingLowest + random.Below(kParkingSpread));
  return kReleasePosition + Vec2(a, b);
}

// Puts a node somewhere it did not travel to, so that no trigger takes the jump for a sweep.
void JumpTo(Node& node, Vec2 worldPosition) {
  node.SetWorldPosition(worldPosition);
  // This has to follow the move, since the jump itself is what must be forgotten.
  Triggers::ForgetMotionBelow(node);
}

void ReportTakeError(const char* prefix, const std::exception& error) {
  for (int i = 0; i < kErrorRepeats; ++i) Log::Error("{}{}", prefix, error.what());
}

}  // namespace

// The hooks capture this, so the pool must stay at its address for as long as pool_ may call them.
// They also reach pure virtual methods, so no item may be taken before the derived pool is fully
// constructed. The initial capacity only reserves room in gos and builds no item.
template <typename T>
NotePoolBase<T>::NotePoolBase(Template build, std::string name, std::size_t initialCapacity)
    : build_(std::move(build)),
      objName(std::move(name)),
      pool_({
                .create = [this]() -> T& { return Create(); },
                .take = [this](T& item) { OnTaken(item); },
                .park = [this](T& item) { Park(item); },
                .destroy = [](T& item) { item.GetNode().Destroy(); },
            },
            kMostKept) {
  gos.reserve(initialCapacity);
}

template <typename T>
void NotePoolBase<T>::OnActivate() {
  Follow(core::StatesManager::OnGameStateChanged, [this](core::GameState state) {
    if (state == core::GameState::Home) pool_.Clear();
  });
}

template <typename T>
T& NotePoolBase<T>::Take() {
  return pool_.Get();
}

// Builds an item under the pool's node and parks it before OnCreated tells it which pool to return
// to. The count never goes down: items built again after Home has emptied the pool are added to
// it.
template <typename T>
T& NotePoolBase<T>::Create() {
  T& item = Spawn(build_, GetNode());
  JumpTo(item.GetNode(), ParkingSpot());
  OnCreated(item);
  ++created_;
  Log(" Created");
  return item;
}

template <typename T>
void NotePoolBase<T>::Park(T& item) {
  Node& node = item.GetNode();
  JumpTo(node, ParkingSpot());
  // A layer hangs under its long note while in play. Moving it back under the pool's node keeps it
  // from sharing that note's fate while it waits.
  node.SetParent(GetNode());
  OnParked(item);
  Log(" Released");
}

template <typename T>
void NotePoolBase<T>::Log(const std::string& step) const {
  if (IsLogging()) GameSystem::Log(objName + step, LogLevel::Verbose);
}

// The members are defined in this source file, so a pool for another item type needs its own line
// here or it will not link.
template class NotePoolBase<ShortNote>;
template class NotePoolBase<LongNote>;
template class NotePoolBase<LongNoteMidLayer>;

ShortNotePool::ShortNotePool(Template build, Node& noteParent, std::string objName)
    : NotePoolBase(std::move(build), std::move(objName), kInitialCapacity),
      noteParent(noteParent) {}

// Take has already activated the note and put it under noteParent, so the position is set last and
// is the one that holds.
ShortNote& ShortNotePool::Get(Vec2 worldPosition) {
  ShortNote& note = Take();
  JumpTo(note.GetNode(), worldPosition);
  return note;
}

void ShortNotePool::OnCreated(ShortNote& note) {
  note.SetPool(*this);
}

// An exception is logged and goes no further, so Get still returns the note.
void ShortNotePool::OnTaken(ShortNote& note) {
  Log(" Taken");
  try {
    Node& node = note.GetNode();
    node.SetActive(true);
    node.SetParent(noteParent);
    note.OnTakenFromPool();
  } catch (const std::exception& error) {
    ReportTakeError("Short Note Pool NULL ERROR. REPORT THIS. ", error);
  }
}

// The Disable here is matched by the Enable in OnTakenFromPool when the note is next used.
void ShortNotePool::OnParked(ShortNote& note) {
  note.ForgetLife();
  note.Disable();
}

LongNotePool::LongNotePool(Template build, Node& noteParent, std::string objName)
    : NotePoolBase(std::move(build), std::move(objName), kInitialCapacity),
      noteParent(noteParent) {}

// The record must not be null, as it is dereferenced for the format. The lane side, the type and
// the lane all come from that one format, which is a default one when the scene has no classifier.
LongNote& LongNotePool::Get(Vec2 worldPosition, const core::NoteRef& noteData) {
  Log(" Get");
  LongNote& note = Take();
  JumpTo(note.GetNode(), worldPosition);
  const core::NoteFormat format = FormatOf(*noteData);
  note.InitNote(noteData, HelperNoteFormat::IsLeftLane(format));
  note.InitLongNote(static_cast<float>(noteData->durationMilliseconds / 1000), format.noteType,
                    format.noteLane);
  return note;
}

void LongNotePool::OnCreated(LongNote& note) {
  note.SetPool(*this);
}

// Unlike the other two pools this one catches nothing, so an exception passes through Take and Get
// to the caller.
void LongNotePool::OnTaken(LongNote& note) {
  Node& node = note.GetNode();
  node.SetActive(true);
  node.SetParent(noteParent);
  note.OnTakenFromPool();
}

void LongNotePool::OnParked(LongNote& note) {
  note.ForgetLife();
  note.OnReleaseToPool();
}

MidLayerPool::MidLayerPool(Template build, std::string objName)
    : NotePoolBase(std::move(build), std::move(objName), kInitialCapacity) {}

// The parent comes with each call, not from the constructor, because every layer belongs under its
// own long note.
LongNoteMidLayer& MidLayerPool::Get(Vec2 worldPosition, Node& parent) {
  LongNoteMidLayer& layer = Take();
  Node& node = layer.GetNode();
  JumpTo(node, worldPosition);
  node.SetParent(parent);
  node.SetActive(true);
  return layer;
}

void MidLayerPool::OnCreated(LongNoteMidLayer& layer) {
  layer.SetPool(*this);
}

void MidLayerPool::OnTaken(LongNoteMidLayer& layer) {
  Log(" Taken");
  try {
    layer.GetNode().SetActive(true);
    layer.OnTakenFromPool();
  } catch (const std::exception& error) {
    ReportTakeError("MID LAYER POOL NULL ERROR. REPORT THIS. ", error);
  }
}

// The node is not deactivated here; the parking spot is what keeps a waiting layer out of the play
// area.
void MidLayerPool::OnParked(LongNoteMidLayer& layer) {
  layer.OnReleaseToPool();
}

}  // namespace purrlo::notes
