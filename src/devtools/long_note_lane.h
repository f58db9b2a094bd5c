#pragma once

#include "devtools/long_note_test_bar.h"
#include "engine/draw/graphic.h"
#include "engine/scene/node.h"

namespace purrlo::devtools {

// Game seconds that the test note lasts: its body is as long as the notes fall in that time.
constexpr float kTestNoteSeconds = 1;

// A long note of the food in use, with as many layers as a song stacks for kTestNoteSeconds at the
// note speed, in a trigger around them that is tagged as the songs' food is, so that the bar knows
// it. Its foot, where its time begins, is at the node. It shows only inside `window`, if given.
Node& BuildTestLongNote(Node& parent, SpriteMask* window = nullptr);

// The long-note tools over `lane`, a rectangle of a canvas: a test note that begins to fall above
// the screen as the scene starts and comes into sight a moment later, and the stopwatch bar that it
// passes near the lane's foot, with the time under it.
LongNoteTestBar& BuildLongNoteLane(Node& world, Node& lane);

}  // namespace purrlo::devtools
