#pragma once

#include "core/ui/animated_ui.h"
#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"
#include "screens/settings/sfx_audio_settings.h"

namespace purrlo::screens {

// The developers' sound test, the audio view of the settings screen: a row for each sound slot of
// the menus, with buttons named after the slot: "PlayHomeBG1", "LoadHomeBG1", "ResetHomeBG1" ...
struct SoundTestView {
  core::AnimatedUI& element;
  ScrollView& scroll;
  SFXAudioSettings& settings;
};

SoundTestView BuildSoundTestView(Node& body);

}  // namespace purrlo::screens
