#pragma once

#include <array>
#include <vector>

#include "core/records/note_data.h"
#include "core/states/game_state.h"
#include "core/ui/sprite_states.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace purrlo::screens {

// The song's progress along the top of the screen: a bar that fills as far as the notes eaten
// reach, and the song's stars along it at the shares of the song where they fall, each lit once
// it is eaten. A rewind keeps what it shows; a new play starts it empty.
class SongProgressionBar : public Component {
 public:
  struct Parts {
    // Filled by its fill amount.
    Image& progressImage;
    // In star order.
    std::vector<core::SpriteStates*> stars;
    // The stretch along which the stars stand.
    Node& starsGroup;
  };

  // The states after which the bar starts empty when it is shown.
  static constexpr std::array previousStatesToReset{
      core::GameState::Home,    core::GameState::ActionPhase, core::GameState::Complete,
      core::GameState::Failed,  core::GameState::NextSong,    core::GameState::SelectSong,
      core::GameState::Loading, core::GameState::Settings,    core::GameState::SelectSkin,
      core::GameState::Restart, core::GameState::Shop,        core::GameState::Download};

  explicit SongProgressionBar(const Parts& parts);

  // Each star at its share of the stretch; extra shares or stars are left alone.
  void SetStarPosition(const std::vector<float>& shares);
  // No star lit, nothing filled.
  void ResetProgress();
  void SetProgress(float progress);
  // A star index outside the bar's stars is ignored.
  void ActivateStar(int index);

  float Progress() const { return progressImage->fill; }

 private:
  void OnStart() override;
  void OnActivate() override;

  void UpdateProgressOnNoteEaten(const core::NoteData& note);
  void OnCatHitStar(const core::NoteData& /*note*/, int index) { ActivateStar(index); }

  Ref<Image> progressImage;
  std::vector<Ref<core::SpriteStates>> stars;
  Ref<Node> starsGroup;
};

}  // namespace purrlo::screens
