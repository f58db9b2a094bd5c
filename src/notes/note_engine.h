#pragma once

#include "engine/scene/node.h"

namespace purrlo::notes {

class SongPlayer;
class GameplaySceneTesterSetting;

struct NoteEngine {
  SongPlayer& songPlayer;
  GameplaySceneTesterSetting& tunables;
  Node& syncBar;
};

// The note engine of the gameplay scene, in `world`: the song player, the tunables, the note
// classifier and the sync bar, where notes reach the cats' mouths, at `syncBarY` world units.
NoteEngine BuildNoteEngine(Node& world, float syncBarY);

// The chart loader, which outlives the gameplay scene.
void BuildMidiLoader(Node& parent);

}  // namespace purrlo::notes
