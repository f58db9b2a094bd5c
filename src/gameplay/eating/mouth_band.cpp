#include "gameplay/eating/mouth_band.h"

#include "engine/system/time.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::gameplay {

// By the smoothed frame time, which is what the note container falls by.
void MouthBand::OnLateFrame() {
  const auto* tunables = notes::GameplaySceneTesterSetting::Instance();
  const float speed = tunables != nullptr ? tunables->NotesMoveSpeed() : 0;
  band_.offset.y = restY_ + speed * Time::SmoothDelta();
}

}  // namespace purrlo::gameplay
