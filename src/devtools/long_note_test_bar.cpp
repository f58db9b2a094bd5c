/*
 * Times a note's passage through the trigger: entering restarts the sum, frames add game time to
 * it, and leaving logs it, so the result is as fine as the frame time.
 */
#include "devtools/long_note_test_bar.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/system/time.h"
#include "notes/items/eatable_object.h"

namespace purrlo::devtools {
namespace {

bool IsNote(const Node& node) {
  return node.HasTag(notes::EatableObject::kTag);
}

}  // namespace

void LongNoteTestBar::OnActivate() {
  Follow(trigger_.OnEnter, [this](Node& other) { OnNoteEnter(other); });
  Follow(trigger_.OnExit, [this](Node& other) { OnNoteExit(other); });
}

void LongNoteTestBar::OnNoteEnter(const Node& other) {
  if (!IsNote(other)) return;
  engine::Log::Info("start counting");
  timeSinceCounting = 0;
  counting = true;
}

void LongNoteTestBar::OnNoteExit(const Node& other) {
  if (!IsNote(other)) return;
  counting = false;
  engine::Log::Info("{}", timeSinceCounting);
  // Clears the counter but not the label, which goes on showing the last frame's sum until another
  // note enters.
  timeSinceCounting = 0;
}

void LongNoteTestBar::OnFrame() {
  if (!counting) return;
  timeSinceCounting += Time::Delta();
  if (Label* text = text_.Get()) text->SetText(fmt::format("{}", timeSinceCounting));
}

}  // namespace purrlo::devtools
