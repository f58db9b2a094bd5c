#pragma once

#include <memory>

namespace purrlo::notes {

// How long the long notes that the cats are eating now last, which a rewind must cover. The
// gameplay scene knows; app/ plugs it in, and until then no cat eats a long note.
class EatingNotes {
 public:
  virtual ~EatingNotes() = default;

  // The longer of the two cats' long notes, in milliseconds; 0 when neither eats one.
  virtual double LongestEatingNoteMilliseconds() { return 0; }

  static EatingNotes& Current();
  static void Use(std::unique_ptr<EatingNotes> notes);
};

}  // namespace purrlo::notes
