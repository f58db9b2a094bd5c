#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/game_system.h"
#include "core/single_instance.h"
#include "core/states/game_state.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"

namespace purrlo::core {

// The sound slots of the menus. Their names appear in the log.
enum class SFX {
  HomeBG1,
  HomeBG2,
  ShopOpen,
  ShopClose,
  ShopAmbient,
  ThemeOpen,
  ThemeClose,
  BuildingOpen,
  BuildingClose,
  BuildingAmbient,
};

// One slot's clip, which a developer may replace for the run to hear another in its place.
struct GeneralSFX {
  SFX sfx;
  AudioClip defaultAudio;
  AudioClip currentAudio = defaultAudio;

  void SetClip(AudioClip clip);
  void Reset() { currentAudio = defaultAudio; }
};

// The sound behind the menus: two home tracks that take turns each time the game comes Home, the
// ambience of the shop and of the tower, the home track muffled while the shop or the theme screen
// is open, and the sounds of those screens opening and closing. It plays whatever the sound switch
// says, which governs the interface's short sounds alone.
class GeneralSFXManager : public SingleInstance<GeneralSFXManager> {
 public:
  static constexpr const char* logIdentifier = "General SFX";

  struct Parts {
    // The home tracks and the tower's ambience.
    AudioSource& background;
    // The shop's ambience.
    AudioSource& specific;
    // The screens' opening and closing.
    AudioSource& buttons;
    std::vector<GeneralSFX> sfxs;
    // Cut-off frequencies of the muffle on the background, in hertz.
    float lowPassHz = 0;
    float highPassHz = 0;
    LogLevel debugLevel = LogLevel::Error;
  };

  static inline Event<> OnAllAudioReset;

  explicit GeneralSFXManager(Parts parts);

  // From the start, on the slot's own source; nothing for a slot without a clip.
  void PlaySound(SFX sfx);
  void PlaySound(AudioSource& source, SFX sfx);
  void StopAllSounds();

  static void PlayShopOpen();
  static void PlayShopClose();
  static void PlayThemeOpen();
  static void PlayThemeClose();
  static void PlayBuildingOpen();
  static void PlayBuildingClose();

  // These last until they are reset, or until the game ends.
  static void SetClip(SFX sfx, const AudioClip& clip);
  static void Reset(SFX sfx);
  // Raises OnAllAudioReset, whether or not anything was replaced.
  static void ResetAll();
  // Loads an MP3 of the player's as the slot's clip, and then calls back with whether the file
  // could be loaded; a file that could not leaves the slot as it was.
  static void PickSound(const std::filesystem::path& path, SFX sfx,
                        const std::function<void(bool loaded)>& callback);

 private:
  void OnActivate() override;
  void OnCreate() override { Register(); }

  void OnGameStateChanged(GameState state);
  void PlayNextHomeTrack();
  AudioSource& SourceOf(SFX sfx) const;
  static void PlayOnButtons(SFX sfx);

  Ref<AudioSource> background_;
  Ref<AudioSource> specific_;
  Ref<AudioSource> buttons_;
  std::vector<GeneralSFX> sfxs_;
  float lowPassHz_;
  float highPassHz_;
  LogLevel debugLevel_;
  // The home track to play next: 1 or 2.
  int currentAudioVal_ = 1;
};

// The manager with the game's clips, for the start-up to make.
GeneralSFXManager& BuildGeneralSfxManager(Node& parent);

}  // namespace purrlo::core
