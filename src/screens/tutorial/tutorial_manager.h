#pragma once

#include "core/scene_instance.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "screens/tutorial/tutorial_message.h"

namespace purrlo::screens {

// The tutorial song's own words: "Tutorial" as play starts, and a word of praise once the song has
// played for the tutorial's length, after which the full in-game interface may come.
class TutorialManager : public core::SceneInstance<TutorialManager> {
 public:
  // Once the praise has gone: the player has been taught, and the interface can show.
  static inline Event<> OnTutorialFinish;

  explicit TutorialManager(TutorialMessage& message) : message(message) {}

  // While the catalogue's tutorial song is the current song and not finished.
  static bool IsPlayingTutorial();

  // Seconds of the song, read from the settings as the manager wakes.
  float tutorialDuration = 10;

 private:
  void OnCreate() override;
  void OnActivate() override;

  void OnPlaying();
  void OnSongPlaying(float playedSeconds);
  void Finish();

  Ref<TutorialMessage> message;
};

}  // namespace purrlo::screens
