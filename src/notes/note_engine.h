#pragma once

#include "engine/scene/node.h"

namespace purrlo::notes {

class SongPlayer;
class GameplaySceneTesterSetting;
class EatableCollection;
class VFXFloor;
class ShortNotePool;
class LongNotePool;
class MidLayerPool;
class EatableGenerator2;

struct NoteEngine {
  SongPlayer& songPlayer;
  GameplaySceneTesterSetting& tunables;
  Node& syncBar;
  EatableCollection& collection;
  VFXFloor& floor;
  ShortNotePool& shortNotePool;
  ShortNotePool& heavyNotePool;
  LongNotePool& longNotePool;
  MidLayerPool& midLayerPool;
  EatableGenerator2& spawner;
};

// The note engine of the gameplay scene, in `world`: the song player, the tunables, the note
// classifier, the sync bar, where notes reach the cats' mouths, at `syncBarY` world units, the
// note container with the pools that fill it, the spawner that hangs the chart's notes in it, the
// tail mask and the floor.
NoteEngine BuildNoteEngine(Node& world, float syncBarY);

// The chart loader, which outlives the gameplay scene.
void BuildMidiLoader(Node& parent);

}  // namespace purrlo::notes
