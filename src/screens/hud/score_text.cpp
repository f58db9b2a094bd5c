/*
 * Hands CountText the label, an empty prefix and the score's change event, and shows the current
 * score on request while a manager exists.
 */
#include "screens/hud/score_text.h"

#include "gameplay/score/scores_manager.h"

namespace purrlo::screens {

ScoreText::ScoreText(Label& tmp)
    : CountText(tmp, "", gameplay::ScoresManager::OnPlayerScoreThisSongChanged) {}

void ScoreText::ForceRead() {
  if (const gameplay::ScoresManager* scores = gameplay::ScoresManager::Instance()) {
    Show(scores->Score());
  }
}

}  // namespace purrlo::screens
