#pragma once

#include <string>
#include <vector>

#include "core/records/cat_index.h"
#include "core/records/note_data.h"
#include "core/scene_instance.h"

namespace purrlo::notes {

// Tells what a chart note is: its type, its strength and its lane, from its key's label, its
// velocity and the chart's mini-note windows. The lane also says which cat owns the note.
class HelperNoteFormat : public core::SceneInstance<HelperNoteFormat> {
 public:
  static constexpr int MIN_VELOCITY = 0;
  static constexpr int MAX_VELOCITY = 127;
  static constexpr float VELOCITY_SOFT_MAX = 0.25f;
  static constexpr float VELOCITY_NORMAL_MAX = 0.8f;

  // With `type` Short the note is short whatever it is; any other value classifies it.
  core::NoteFormat GetNoteFormat(const core::NoteData& note, core::NoteType type) const;
  core::NoteType GetNoteType(const core::NoteData& note) const;
  static core::Velocity GetNoteVelocity(const core::NoteData& note);
  core::LaneType GetNoteLaneType(const core::NoteData& note) const;
  // Left for the three lanes on the left, Right for the others and for none.
  static core::CatIndex IsLeftLane(const core::NoteFormat& format);

  // The chart loader adds the windows of the chart it reads, and empties them for the next.
  void AddMiniTimeLimits(double startMilliseconds, double endMilliseconds);
  void ClearMiniTimeLimits() { miniNoteTimes.clear(); }

  using Labels = std::vector<std::string>;
  Labels signalNotes = {"A7", "A7#"};
  Labels Lane1Notes = {"F8"};
  Labels Lane1_5Notes = {"E8"};
  Labels Lane2Notes = {"D8#"};
  Labels Lane3Notes = {"D8"};
  Labels Lane3_5Notes = {"C8#"};
  Labels Lane4Notes = {"C8"};
  std::string specialNoteLabel = "F8#";
  std::vector<core::MiniNoteTimeLimit> miniNoteTimes;

 private:
  void OnCreate() override;

  Labels allValidNotes;
};

}  // namespace purrlo::notes
