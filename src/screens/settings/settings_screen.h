#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "core/popups/back_press_handler.h"
#include "core/records/song_info.h"
#include "core/ui/animated_ui.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/stack.h"
#include "engine/ui/toggle.h"
#include "services/localization/localized_text.h"

namespace purrlo::screens {

class SettingBase;
class ToggleSetting;

// The settings screen of the home menu: a list of rows, each bound to one setting, that the player
// edits freely and that are stored only when the screen is left; then the game goes home, or the
// scene is loaded afresh where a change needs that. Beside the list it has an about view and, for
// the developers, a sound test. Admin mode shows the developers' rows: the feedback box's commands
// and the admin-mode row switch it, and so does a hidden gesture, five times the sound switched on
// at each of four places of the sensitivity slider.
//
// Its controls, by the names of their nodes: "Back" (the back key too); each row's control by its
// setting's name ("Sound", "TouchSensitivity", "Language", "Latency", "IsEndless", "AdminMode"
// and so on), a slider's number by that name and "Value" ("LatencyValue"), and an option of an
// open list by the option's name ("German", "Pink"); a group's header by its title ("Developer",
// "Gameplay", "Cats"); "ResetSettings", "RateUs", "Feedback", "PrivacyPolicy", "About"; in admin
// mode "SoundTest", "ClearData" and "AnimationTest"; in the sound test "ResetSounds" and, for
// each slot, "PlayHomeBG1", "LoadHomeBG1", "ResetHomeBG1" and so on.
class SettingsScreen : public Component, public core::IBackPressListener {
 public:
  using Callback = std::function<void()>;

  // The places of the sensitivity slider, by their whole part, where the gesture counts. The slider
  // runs from 1 to 8: these are its two ends and the step inside each, where nobody plays.
  static constexpr std::array<float, 4> kAdminGesturePositions = {1, 2, 7, 8};
  // Sound switched on so many times in a row at each place turns admin mode on.
  static constexpr int kAdminGestureTaps = 5;

  struct Parts {
    // The list's rows, group headers and cards are its direct children.
    Node& content;
    Stack& listSettings;
    Toggle& soundToggle;
    Slider& sentitivitySlider;
    // What comes and goes with the screen.
    std::vector<core::AnimatedUI*> animations;
    core::AnimatedUI& settingView;
    core::AnimatedUI& aboutView;
    core::AnimatedUI& audioSettingView;
    ScrollView& aboutScroll;
    ScrollView& audioScroll;
    // The foot of the screen, and its two buttons: one for the settings, one for the sounds.
    core::AnimatedUI& btnReset;
    core::AnimatedUI& ResetBtn;
    core::AnimatedUI& ResetAudioBtn;
    services::LocalizedText& title;
    ToggleSetting& adminModeSetting;
  };

  explicit SettingsScreen(Parts parts);

  // After an interstitial; `onClosed` runs when the screen has been left.
  void ShowAdsSettingScreen(Callback onClosed = {});
  void Show();
  void Reload();
  // After an interstitial.
  void GoBack();
  // Back from the about view or the sound test, or else out of the screen.
  void Hide();
  // Goes without saving its rows, as when a screen over it has taken the game home.
  void Close();
  void ShowCredit();
  void ShowAudioSetting();
  void OnResetAudioClick();
  void OnResetClick();
  void RateAndReview();
  void SendFeedback();
  void ShowPrivacyPolicy();
  void ClearData();
  void TestAnimation();
  void OnDeepLinkSong(const core::SongInfo& song);
  void OnGroupUpdate();
  // Has the rows store what was edited. True when the scene must be loaded again.
  bool LoadTemporarySettingsAsNewSettings();

  bool IsAdminModeEnabled() const { return adminModeEnabled; }

 private:
  enum class View { Settings, About, Audio };

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  bool OnBackPress() override;

  void ApplyVisibility(bool isAdminMode);
  std::vector<SettingBase*> Rows() const;
  void OnSoundToggled(bool isOn);
  void BackToSettingsView();
  void Leave();

  Parts parts_;
  // The rows that the screen saves: those shown as it was made, and the admin-mode row.
  std::vector<Ref<SettingBase>> _settings;
  bool adminModeEnabled = false;
  float currentSensitivity = 0;
  int tapCount = 0;
  // Each place of the gesture, with the taps that it has had.
  std::map<float, int> adminCondition;
  View view_ = View::Settings;
  bool isLeaving_ = false;
  Callback onClosed_;
};

}  // namespace purrlo::screens
