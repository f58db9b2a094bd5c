/*
 * Holds the deck in use, starting with a plain SongDeck that loads nothing and returning to one
 * when Use gets null.
 */
#include "catalogue/song_deck.h"

#include "engine/base/per_run.h"

namespace purrlo::catalogue {
namespace {

struct State {
  std::unique_ptr<SongDeck> deck = std::make_unique<SongDeck>();
};
PerRun<State> state;

}  // namespace

SongDeck& SongDeck::Current() {
  return *state->deck;
}

void SongDeck::Use(std::unique_ptr<SongDeck> deck) {
  state->deck = deck ? std::move(deck) : std::make_unique<SongDeck>();
}

}  // namespace purrlo::catalogue
