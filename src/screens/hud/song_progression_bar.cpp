#include "screens/hud/song_progression_bar.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/game_system.h"
#include "core/states/states_manager.h"
#include "engine/scene/anchored_rect.h"
#include "gameplay/bonus/eatable_star.h"
#include "gameplay/bonus/star_manager.h"
#include "gameplay/eating/cat_body_logic_collision.h"
#include "notes/spawner/eatable_generator2.h"

namespace purrlo::screens {

SongProgressionBar::SongProgressionBar(const Parts& parts)
    : progressImage(parts.progressImage), starsGroup(parts.starsGroup) {
  for (core::SpriteStates* star : parts.stars) stars.emplace_back(*star);
}

void SongProgressionBar::OnStart() {
  if (const gameplay::StarManager* starManager = gameplay::StarManager::Instance()) {
    SetStarPosition(starManager->StarPositions());
  }
}

void SongProgressionBar::OnActivate() {
  const core::StatesManager* states = core::StatesManager::Instance();
  if (states != nullptr && std::ranges::find(previousStatesToReset, states->LASTSTATE()) !=
                               previousStatesToReset.end()) {
    ResetProgress();
  }
  Follow(gameplay::CatBodyLogicCollision::OnCatEatANote,
         [this](const core::NoteData& note) { UpdateProgressOnNoteEaten(note); });
  Follow(gameplay::EatableStar::OnCatHitStar,
         [this](const core::NoteData& note, int index) { OnCatHitStar(note, index); });
  Follow(notes::EatableGenerator2::OnStarRelativePositionUpdated,
         [this](const std::vector<float>& shares) { SetStarPosition(shares); });
}

// Anchored at their shares, the stars keep their places when the screen's shape changes the
// stretch's width.
void SongProgressionBar::SetStarPosition(const std::vector<float>& shares) {
  const std::size_t count = std::min(shares.size(), stars.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (!stars[i]) continue;
    const Vec2 place{shares[i], 0.5f};
    stars[i]->GetNode().Rect().SetAnchors({place, place}).SetPivot(anchor::kCenter).SetOffset({});
  }
}

void SongProgressionBar::ResetProgress() {
  for (const Ref<core::SpriteStates>& star : stars) {
    if (star) star->SetState(false);
  }
  SetProgress(0);
}

void SongProgressionBar::SetProgress(float progress) {
  if (progressImage) progressImage->fill = progress;
}

void SongProgressionBar::ActivateStar(int index) {
  if (index < 0 || index >= static_cast<int>(stars.size()) || !stars[index]) return;
  stars[index]->SetState(true);
}

// Items with no place in the chart have no index above 0, and neither has the chart's first note,
// which comes too early to show. A note eaten again after a rewind takes the bar back with it.
void SongProgressionBar::UpdateProgressOnNoteEaten(const core::NoteData& note) {
  if (note.index < 1) return;
  notes::EatableGenerator2* spawner = notes::EatableGenerator2::Instance();
  const double songLength = spawner != nullptr ? spawner->SongLengthMS() : 0;
  const double progress = (note.timeSinceMidiPlayed + note.durationMilliseconds) / songLength;
  // A song of no length would fill the bar with nonsense.
  if (progress < 0 || !std::isfinite(progress)) {
    core::GameSystem::Log(fmt::format("{} Progress = {} invalid?", GetNode().Name(), progress),
                          core::LogLevel::Error);
    return;
  }
  SetProgress(static_cast<float>(progress));
}

}  // namespace purrlo::screens
