/*
 * Sorts a chart note into a type, a velocity band and a lane. OnCreate gathers the label lists
 * into allValidNotes, which GetNoteType consults, and copies the mini-note windows known so far;
 * AddMiniTimeLimits brings later ones. GetNoteFormat joins the three answers, which are worked out
 * independently of each other.
 */
#include "notes/chart/helper_note_format.h"

#include <algorithm>

#include "notes/chart/mini_windows.h"

namespace purrlo::notes {
namespace {

using core::LaneType;
using core::NoteType;

bool Holds(const std::vector<std::string>& labels, const std::string& label) {
  return std::find(labels.begin(), labels.end(), label) != labels.end();
}

}  // namespace

void HelperNoteFormat::OnCreate() {
  // If Register refuses, allValidNotes stays empty and this object's GetNoteType answers None for
  // every label.
  if (!Register()) return;
  allValidNotes.clear();
  // A snapshot: a label added to one of these lists later has a lane but still no type.
  for (const Labels* list : {&signalNotes, &Lane1Notes, &Lane1_5Notes, &Lane2Notes, &Lane3Notes,
                             &Lane3_5Notes, &Lane4Notes}) {
    allValidNotes.insert(allValidNotes.end(), list->begin(), list->end());
  }
  // The chart outlives the scene: a classifier made for a reloaded scene takes the windows of the
  // chart already read, or its mini notes would play as short ones.
  const auto& windows = MiniWindows::All();
  miniNoteTimes.insert(miniNoteTimes.end(), windows.begin(), windows.end());
}

core::NoteFormat HelperNoteFormat::GetNoteFormat(const core::NoteData& note, NoteType type) const {
  return {.noteType = type == NoteType::Short ? NoteType::Short : GetNoteType(note),
          .noteVelocity = GetNoteVelocity(note),
          .noteLane = GetNoteLaneType(note)};
}

NoteType HelperNoteFormat::GetNoteType(const core::NoteData& note) const {
  if (!Holds(allValidNotes, note.noteLabel) || Holds(signalNotes, note.noteLabel)) {
    return NoteType::None;
  }
  // The first match wins, so a long note with the special effect is Special, and a long note
  // inside a mini window stays Long.
  if (note.haveSpecialEffect) return NoteType::Special;
  if (note.isLong) return NoteType::Long;
  const bool inWindow = std::any_of(
      miniNoteTimes.begin(), miniNoteTimes.end(),
      [&note](const auto& window) { return window.IsMiniNote(note.timeSinceMidiPlayed); });
  return inWindow ? NoteType::Mini : NoteType::Short;
}

// The divisor is 128, so that a velocity of 102 is still Normal and 103 Heavy.
core::Velocity HelperNoteFormat::GetNoteVelocity(const core::NoteData& note) {
  // The upper bounds are exclusive: 31 / 128 is about 0.242 and Soft, while 32 / 128 is exactly
  // 0.25 and already Normal.
  const float ratio = static_cast<float>(note.velocity) * (1.0f / 128);
  if (ratio < VELOCITY_SOFT_MAX) return core::Velocity::Soft;
  if (ratio < VELOCITY_NORMAL_MAX) return core::Velocity::Normal;
  return core::Velocity::Heavy;
}

LaneType HelperNoteFormat::GetNoteLaneType(const core::NoteData& note) const {
  const std::pair<const Labels*, LaneType> lanes[] = {
      {&Lane1Notes, LaneType::One},          {&Lane1_5Notes, LaneType::One_half},
      {&Lane2Notes, LaneType::Two},          {&Lane3Notes, LaneType::Three},
      {&Lane3_5Notes, LaneType::Three_half}, {&Lane4Notes, LaneType::Four},
  };
  // Signal labels are in none of these lists, so they end as LaneType::None.
  for (const auto& [labels, lane] : lanes) {
    if (Holds(*labels, note.noteLabel)) return lane;
  }
  return LaneType::None;
}

core::CatIndex HelperNoteFormat::IsLeftLane(const core::NoteFormat& format) {
  // Relies on the numeric order of LaneType: reordering its values would hand notes to the other
  // cat.
  return static_cast<int>(format.noteLane) < static_cast<int>(LaneType::Three)
             ? core::CatIndex::Left
             : core::CatIndex::Right;
}

void HelperNoteFormat::AddMiniTimeLimits(double startMilliseconds, double endMilliseconds) {
  // Reaches this classifier only; one made later copies its windows from MiniWindows.
  miniNoteTimes.push_back({startMilliseconds, endMilliseconds});
}

}  // namespace purrlo::notes
