/*
 * Builds the node tree of the settings screen in one pass and hands the screen component
 * references into it. BuildSettingsScreen makes the frame first, then the three views and the
 * foot, then fills the list's column from top to bottom. SettingsScreen is added only after that,
 * because its Parts refer to controls that must already exist. The buttons are then bound to the
 * screen's methods, and last of all elements are set to their hidden state, so that Show can bring
 * them in.
 */
#include "screens/settings/settings_layout.h"

#include <string>

#include "core/game_system.h"
#include "core/ui/animated_ui_fade.h"
#include "core/ui/animated_ui_zoom.h"
#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "engine/ui/stack.h"
#include "screens/kit/button.h"
#include "screens/kit/button_card.h"
#include "screens/kit/look.h"
#include "screens/kit/menu_frame.h"
#include "screens/kit/menu_list.h"
#include "screens/kit/menu_screen_canvas.h"
#include "screens/kit/placing.h"
#include "screens/kit/shapes.h"
#include "screens/kit/text.h"
#include "screens/settings/about_layout.h"
#include "screens/settings/setting_group.h"
#include "screens/settings/setting_rows_layout.h"
#include "screens/settings/settings_view_layout.h"
#include "screens/settings/sound_test_layout.h"
#include "screens/settings/toggle_setting.h"

namespace purrlo::screens {
namespace {

using kit::Tone;

// Design pixels.
constexpr float kListSpacing = kit::kMenuGap;
// Used twice below: as the foot's height and as the bottom inset of the node that holds the list
// and the sound test. One constant keeps the two from overlapping.
constexpr float kFootHeight = 190;
constexpr Vec2 kResetButton{640, kit::kButtonHeight};

// The cards keep to the frame's sides, and on a wider screen to the column that the screen widens
// the list to.
SettingsView BuildList(Node& views) {
  const SettingsView list = AddSettingsView(views, "SettingsView", "List",
                                            {.spacing = kListSpacing,
                                             .padding = {.left = kit::kMenuSide,
                                                         .top = kListSpacing,
                                                         .right = kit::kMenuSide,
                                                         .bottom = 2 * kListSpacing},
                                             .stretches = true});
  list.column.Add<kit::KeepToMenuWidth>(list.stack);
  return list;
}

// A card of buttons in two columns, under a title where it has one.
Node& AddButtonCard(Node& content, std::string name, int buttons, const char* titleKey = nullptr) {
  const kit::ButtonCard card =
      kit::AddButtonCard(content, std::move(name), buttons, titleKey != nullptr);
  if (titleKey != nullptr) kit::AddText(*card.title, titleKey, kit::SoftOnPaper(kit::kBodyText));
  return card.grid;
}

core::ButtonExtended& AddCardButton(Node& grid, std::string name, std::string textKey,
                                    std::string icon, Tone tone) {
  return kit::AddButton(grid, {.name = std::move(name),
                               .textKey = std::move(textKey),
                               .icon = std::move(icon),
                               .tone = tone,
                               .size = kit::kCardButtonSize});
}

void AddToolButton(Node& grid, const DeveloperTool& tool) {
  core::ButtonExtended& button = kit::AddButton(grid, {.name = tool.name,
                                                       .text = tool.text,
                                                       .icon = tool.icon,
                                                       .tone = tool.tone,
                                                       .size = kit::kCardButtonSize});
  // The function is copied into the listener, because the tools belong to the caller and may be
  // gone when the button is pressed.
  button.OnClick.Listen(button, [open = tool.open](core::ButtonID) {
    // An empty std::function throws when called, so a tool without one gets a button that does
    // nothing.
    if (open) open();
  });
}

// The foot fades as one, and each of its buttons also zooms by itself. The about view hides the
// whole foot, while the sound test keeps it and swaps one button for the other.
struct Foot {
  core::AnimatedUI& element;
  core::AnimatedUI& resetSettings;
  core::AnimatedUI& resetSounds;
  core::ButtonExtended& resetSettingsButton;
  core::ButtonExtended& resetSoundsButton;
};

core::AnimatedUI& Zooming(core::ButtonExtended& button) {
  button.GetNode().Add<Group>();
  return button.GetNode().Add<core::AnimatedUIZoom>(Vec2(0.6f), Vec2(1));
}

Foot BuildFoot(Node& body) {
  Node& foot = kit::AddAt(body, "Foot", anchor::kBottom, {0, 0}, {0, kFootHeight});
  foot.Rect().SetAnchors({anchor::kBottomLeft, anchor::kBottomRight});
  foot.Add<Group>();
  auto& element = foot.Add<core::AnimatedUIFade>();
  core::ButtonExtended& settings = kit::AddButton(foot, {.name = "ResetSettings",
                                                         .textKey = "setting_reset",
                                                         .icon = "ui/replay",
                                                         .tone = Tone::Warning,
                                                         .size = kResetButton});
  core::ButtonExtended& sounds = kit::AddButton(foot, {.name = "ResetSounds",
                                                       .textKey = "setting_reset_sounds",
                                                       .icon = "ui/replay",
                                                       .tone = Tone::Warning,
                                                       .size = kResetButton});
  return {element, Zooming(settings), Zooming(sounds), settings, sounds};
}

using Action = void (SettingsScreen::*)();

// The lambda keeps only a reference to the screen, so the screen must already be in place when its
// buttons are bound.
void Bind(core::ButtonExtended& button, SettingsScreen& screen, Action action) {
  button.OnClick.Listen(screen, [&screen, action](core::ButtonID) { (screen.*action)(); });
}

}  // namespace

SettingsScreen& BuildSettingsScreen(Node& root, const std::vector<DeveloperTool>& tools) {
  Node& canvas = kit::AddMenuScreenCanvas(root, "SettingsCanvas");
  kit::MenuFrameParts frame =
      kit::AddMenuFrame(canvas, "SettingsScreen",
                        {.titleKey = "setting_title", .bannerStates = {core::GameState::Settings}});
  // The screen is made shown with the scene, and takes itself away once every element has gone.
  frame.fade.deactivateOnDisappear = false;

  Node& views = frame.body.AddChild("Views");
  views.Rect().Fill({.bottom = kFootHeight});
  const SettingsView list = BuildList(views);
  // The about view has the foot of the screen to itself.
  const AboutView about = BuildAboutView(frame.body);
  // The sound test goes under Views like the list, and so ends above the foot, where its own reset
  // button stands.
  const SoundTestView soundTest = BuildSoundTestView(views);
  const Foot foot = BuildFoot(frame.body);

  // The stack lays out the column's children, so the order of these calls is the order on the
  // screen: the player's rows, the general buttons, the tool card, the developer rows.
  const PlayerRows player = BuildPlayerRows(list.column);
  // The count must match the buttons added to this grid below: rate, feedback, privacy and about.
  Node& general = AddButtonCard(list.column, "GeneralButtons", 4);
  auto& rate = AddCardButton(general, "RateUs", "setting_rate", "settings/star", Tone::Coins);
  auto& feedback =
      AddCardButton(general, "Feedback", "setting_feedback", "settings/chat", Tone::Navigation);
  auto& privacy =
      AddCardButton(general, "PrivacyPolicy", "setting_privacy", "settings/shield", Tone::Quiet);
  auto& aboutButton =
      AddCardButton(general, "About", "setting_about", "settings/info", Tone::Quiet);

  const bool hasAnimationScene =
      Scenes::IsRegistered(core::FileNameOf(core::SceneName::AnimationTesting));
  // Counts the buttons in sight, not the nodes: with two extra tools the card is made for 5
  // buttons where the animation scene is registered, and for 4 where it is not.
  const int ownTools = hasAnimationScene ? 3 : 2;
  Node& toolCard =
      AddButtonCard(list.column, "DeveloperButtons", ownTools + static_cast<int>(tools.size()),
                    "setting_developer_tools");
  // toolCard is the grid inside the card. ApplyVisibility looks only at the column's direct
  // children, so the item goes on the grid's parent, and the card comes and goes as a whole.
  toolCard.Parent()->Add<SettingItem>(AdvancedVisibility::ShowOnAdvanced);
  auto& soundTestButton =
      AddCardButton(toolCard, "SoundTest", "setting_sound_test", "ui/music", Tone::Navigation);
  auto& clearData =
      AddCardButton(toolCard, "ClearData", "setting_clear_data", "settings/trash", Tone::Warning);
  auto& animationTest =
      AddCardButton(toolCard, "AnimationTest", "setting_animation_test", "settings/film", Tone::Go);
  // The button is made even without its scene, because Parts aside, the binding below needs one to
  // refer to; it is then switched off.
  animationTest.GetNode().SetActive(hasAnimationScene);
  for (const DeveloperTool& tool : tools) AddToolButton(toolCard, tool);
  const DeveloperRows developer = BuildDeveloperRows(list.column);

  std::vector<core::AnimatedUI*> animations = frame.animations;
  // The component sits on the frame's root, the node that Show switches on and Close switches off.
  auto& screen = frame.root.Add<SettingsScreen>(SettingsScreen::Parts{
      .content = list.column,
      .listSettings = list.stack,
      .soundToggle = player.soundToggle,
      .sentitivitySlider = player.sensitivitySlider,
      .animations = animations,
      .settingView = list.element,
      .aboutView = about.element,
      .audioSettingView = soundTest.element,
      .aboutScroll = about.scroll,
      .audioScroll = soundTest.scroll,
      .btnReset = foot.element,
      .ResetBtn = foot.resetSettings,
      .ResetAudioBtn = foot.resetSounds,
      .title = frame.title,
      .adminModeSetting = developer.adminModeRow,
  });

  Bind(frame.back, screen, &SettingsScreen::GoBack);
  Bind(foot.resetSettingsButton, screen, &SettingsScreen::OnResetClick);
  Bind(foot.resetSoundsButton, screen, &SettingsScreen::OnResetAudioClick);
  Bind(rate, screen, &SettingsScreen::RateAndReview);
  Bind(feedback, screen, &SettingsScreen::SendFeedback);
  Bind(privacy, screen, &SettingsScreen::ShowPrivacyPolicy);
  Bind(aboutButton, screen, &SettingsScreen::ShowCredit);
  Bind(soundTestButton, screen, &SettingsScreen::ShowAudioSetting);
  Bind(clearData, screen, &SettingsScreen::ClearData);
  Bind(animationTest, screen, &SettingsScreen::TestAnimation);
  // The event belongs to the class and not to one group, so a single listener serves all the
  // groups.
  SettingGroup::OnUpdate.Listen(screen, [&screen] { screen.OnGroupUpdate(); });

  // Hidden until the screen is shown, so that they come in then.
  for (core::AnimatedUI* element : animations) element->SetDisappear();
  // The screen starts in the settings view, so what belongs to the other two views starts hidden,
  // while the list, the foot and the settings' reset button keep the state they were made in.
  about.element.SetDisappear();
  soundTest.element.SetDisappear();
  foot.resetSounds.SetDisappear();
  return screen;
}

}  // namespace purrlo::screens
