/*
 * Holds the EatingNotes in use, a plain default until Use replaces it; null restores the default,
 * so Current needs no check.
 */
#include "notes/song/eating_notes.h"

#include "engine/base/per_run.h"

namespace purrlo::notes {
namespace {

struct State {
  std::unique_ptr<EatingNotes> notes = std::make_unique<EatingNotes>();
};
PerRun<State> state;

}  // namespace

EatingNotes& EatingNotes::Current() {
  return *state->notes;
}

void EatingNotes::Use(std::unique_ptr<EatingNotes> notes) {
  state->notes = notes ? std::move(notes) : std::make_unique<EatingNotes>();
}

}  // namespace purrlo::notes
