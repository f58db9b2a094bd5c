/*
 * Hands CountText the label, its "Star: " prefix and the star score's change event, and shows the
 * current count on request while a manager exists.
 */
#include "screens/hud/star_text.h"

#include "gameplay/score/scores_manager.h"

namespace purrlo::screens {

StarText::StarText(Label& tmp)
    : CountText(tmp, "Star: ", gameplay::ScoresManager::OnPlayerStarScoreThisSongChanged) {}

void StarText::ForceRead() {
  if (const gameplay::ScoresManager* scores = gameplay::ScoresManager::Instance()) {
    Show(scores->StarScore());
  }
}

}  // namespace purrlo::screens
