#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace purrlo::devtools {

// Drops long notes outside any song and lets them fall at the song's note speed, so that a
// developer can hold a note's drawn length against the time that it takes to pass a line. The
// notes are its children: it falls, and they with it.
class LongNoteGenerator : public Component {
 public:
  using Template = std::function<Node&(Node& parent)>;

  explicit LongNoteGenerator(Template longNote) : longNote_(std::move(longNote)) {}

  // Copies at one place, so that they overlap.
  int longNoteCount = 1;

  void GenerateLongNotes();
  void GenerateOneLongNote();
  // World units a second.
  float MoveSpeed() const { return moveSpeed; }

 private:
  void OnStart() override;
  void OnFrame() override { MoveDown(); }

  void MoveDown();

  Template longNote_;
  float moveSpeed = 0;
};

// The tunables' note speed. Their component lives in the main scene; in any other the stored
// speed counts, at the game speed that every song starts with.
float NotesMoveSpeed();

}  // namespace purrlo::devtools
