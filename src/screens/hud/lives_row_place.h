#pragma once

#include <array>

#include "core/states/game_state.h"
#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace purrlo::screens {

// Keeps the lives row clear of the home screen's corner button: in the top strip beside the star
// bar while a song is under way, and below that button otherwise. It slides between the two.
class LivesRowPlace : public Component {
 public:
  static constexpr float kSlideSeconds = 0.3f;
  // From the first touch that starts a song to the screen that follows its end.
  static constexpr std::array kSongStates{
      core::GameState::Playing,    core::GameState::Paused,  core::GameState::Missed,
      core::GameState::Continue,   core::GameState::Resume,  core::GameState::Revive,
      core::GameState::ShowRevive, core::GameState::Restart, core::GameState::Complete,
      core::GameState::Failed,     core::GameState::NextSong};

  // Offsets of the row's rectangle.
  LivesRowPlace(Vec2 inSong, Vec2 onHome) : inSong_(inSong), onHome_(onHome) {}

 private:
  void OnActivate() override;
  Vec2 PlaceFor(core::GameState state) const;

  Vec2 inSong_;
  Vec2 onHome_;
};

}  // namespace purrlo::screens
