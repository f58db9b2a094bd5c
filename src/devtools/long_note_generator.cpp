/*
 * Spawns the test notes under one node and moves that node each frame, at a speed read once on
 * start; a later change of the tunable does not reach notes already falling.
 */
#include "devtools/long_note_generator.h"

#include "core/settings/setting_manager.h"
#include "engine/scene/node.h"
#include "engine/system/time.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::devtools {

using notes::GameplaySceneTesterSetting;

float NotesMoveSpeed() {
  if (const GameplaySceneTesterSetting* tunables = GameplaySceneTesterSetting::Instance()) {
    return tunables->NotesMoveSpeed();
  }
  return core::SettingManager::GetFloat(core::SettingName::MoveSpeed) *
         GameplaySceneTesterSetting::GAME_SPEED_MIN;
}

void LongNoteGenerator::OnStart() {
  moveSpeed = NotesMoveSpeed();
  GenerateLongNotes();
}

// Adds to the notes already there, so a second call doubles them.
void LongNoteGenerator::GenerateLongNotes() {
  for (int note = 0; note < longNoteCount; ++note) GenerateOneLongNote();
}

void LongNoteGenerator::GenerateOneLongNote() {
  Node& note = Spawn(longNote_, GetNode());
  note.SetPosition({0, 0});
  note.SetRotation(0);
}

void LongNoteGenerator::MoveDown() {
  Node& node = GetNode();
  // Down is the node's own, turned into world space; normalizing keeps a scaled parent from
  // changing the speed.
  const Vec2 down = glm::normalize(node.ToWorld().Direction({0, -1}));
  node.SetWorldPosition(node.WorldPosition() + down * moveSpeed * Time::Delta());
}

}  // namespace purrlo::devtools
