#include "screens/hud/lives_row_place.h"

#include <algorithm>

#include "core/states/states_manager.h"
#include "engine/motion/tweening.h"
#include "engine/scene/node.h"

namespace purrlo::screens {

void LivesRowPlace::OnActivate() {
  // Without a state machine the row stays where it was built.
  if (const core::StatesManager* states = core::StatesManager::Instance()) {
    GetNode().Rect().SetOffset(PlaceFor(states->GAMESTATE()));
  }
  Follow(core::StatesManager::OnGameStateChanged, [this](core::GameState changed) {
    // The slide of the state before gives way.
    Tweens::Kill(Lifetime(*this));
    tween::Offset(GetNode(), PlaceFor(changed), kSlideSeconds).Id(Lifetime(*this)).RealTime();
  });
}

Vec2 LivesRowPlace::PlaceFor(core::GameState state) const {
  const bool isInSong = std::ranges::find(kSongStates, state) != kSongStates.end();
  return isInSong ? inSong_ : onHome_;
}

}  // namespace purrlo::screens
