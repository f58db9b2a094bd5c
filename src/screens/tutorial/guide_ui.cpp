/*
 * Runs the hint over the cats: its words, its text boxes and the place of its paws. Changes of
 * game state pick the words and bring the boxes in or out, while GuideShow and GuideHide switch
 * the whole hint on and off and three named clips move it. As long as the hint is active, its
 * place is worked out again on each late frame.
 */
#include "screens/tutorial/guide_ui.h"

#include "core/settings/setting_manager.h"
#include "core/states/states_manager.h"
#include "engine/base/random.h"
#include "engine/draw/camera.h"
#include "gameplay/scene/gameplay_scene_manager.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::screens {
namespace {

using core::GameState;

constexpr const char* kShowState = "tutorial_show";
constexpr const char* kStartState = "tutorial_start";
constexpr const char* kGuideState = "guide";

struct Texts {
  const char* title;
  const char* subtitle;
};
constexpr Texts kGuideTexts{"message_guide_title", "message_guide_subtitle"};
constexpr Texts kResumeTexts{"message_resume_title", "message_resume_subtitle"};

void SetAllActive(const std::vector<Ref<Node>>& nodes, bool isActive) {
  for (const Ref<Node>& node : nodes) {
    if (node) node->SetActive(isActive);
  }
}

}  // namespace

void GuideUI::OnCreate() {
  parts_.animator.keepsStateWhileInactive = true;
}

void GuideUI::OnActivate() {
  Follow(core::StatesManager::OnGameStateChanged,
         [this](GameState state) { OnGameStateChanged(state); });
}

void GuideUI::OnStart() {
  const bool isNewLook = core::SettingManager::GetBool(core::SettingName::NewHandIconUI);
  SetAllActive(parts_.newGuideUIs, isNewLook);
  SetAllActive(parts_.oldGuideUIs, !isNewLook);
  PlaceOverCats();
}

void GuideUI::OnGameStateChanged(GameState state) {
  switch (state) {
    case GameState::Home:
      HideTextBoxes();
      TurnBubble();
      break;
    case GameState::ActionPhase:
    case GameState::Revive:
    case GameState::Restart:
      ShowTextBoxes();
      break;
    case GameState::Playing:
      HideTextBoxes();
      break;
    default:
      break;
  }
  // Reached after each state, also those the switch passes over, so the words follow the last
  // state even when the boxes do not move.
  const core::StatesManager* states = core::StatesManager::Instance();
  if (states != nullptr) ShowTexts(states->LASTSTATE());
}

void GuideUI::TurnBubble() {
  // The pick only chooses a side and is not used as an angle: 0 leaves the shape as drawn, while
  // another value, say 180, mirrors it with an x scale of -1.
  const float degrees = Random::ForLooks().Pick(rotate);
  parts_.guideBox.SetScale({degrees == 0 ? 1.f : -1.f, 1});
}

// Resumed play is anything but the first start from the home screen.
void GuideUI::ShowTexts(GameState lastState) {
  const Texts& texts = lastState == GameState::Home ? kGuideTexts : kResumeTexts;
  parts_.leftMessage.ChangeTranslationKey(texts.title, false);
  parts_.rightMessage.ChangeTranslationKey(texts.subtitle, false);
}

void GuideUI::ShowTextBoxes() {
  for (const Ref<core::AnimatedUI>& box : parts_.textBox) {
    if (box) box->Appear();
  }
}

void GuideUI::HideTextBoxes() {
  for (const Ref<core::AnimatedUI>& box : parts_.textBox) {
    if (box) box->Disappear();
  }
}

void GuideUI::GuideShow() {
  // The cats are not followed while the hint is off, so the paws are placed anew before it shows.
  PlaceOverCats();
  ShowTextBoxes();
  parts_.guideGO.SetActive(true);
  Show();
}

void GuideUI::GuideHide() {
  for (const Ref<core::AnimatedUI>& box : parts_.textBox) {
    // Hidden at once rather than by a tween, since the node is switched off right after.
    if (box) box->SetDisappear();
  }
  parts_.guideGO.SetActive(false);
}

void GuideUI::Show() {
  // The layout gives this clip an exit to the looping guide clip, so no call to Guide has to
  // follow.
  parts_.animator.Play(kShowState);
}

void GuideUI::Hide() {
  // Plays the clip only; the node stays active until GuideHide.
  parts_.animator.Play(kStartState);
}

void GuideUI::Guide() {
  parts_.animator.Play(kGuideState);
}

// The cats' feet are at their share of the screen's height. Sideways the paws follow the cats,
// which glide back to their places as play waits, so that each paw is under its cat.
void GuideUI::PlaceOverCats() {
  const float share = notes::GameplaySceneTesterSetting::CatScreenPercentage();
  Box line = parts_.catLine.Rect().Anchors();
  line.min.y = share;
  line.max.y = share;
  parts_.catLine.Rect().SetAnchors(line);

  const gameplay::GameplaySceneManager* scene = gameplay::GameplaySceneManager::Instance();
  if (scene == nullptr) return;
  // Taken after the anchors are set, because moving the line changes the space in which the paws
  // are placed.
  const Affine toLine = parts_.catLine.ToWorld().Inverse();
  for (const bool isLeft : {true, false}) {
    const Node* cat = scene->GetCharacter(isLeft);
    if (cat == nullptr) continue;
    const Vec2 feet = Camera::WorldToScreen() * cat->WorldPosition();
    AnchoredRect& paw = (isLeft ? parts_.leftPaw : parts_.rightPaw).Rect();
    // Only x follows the cat; y keeps the drop from the layout. Feet at x -250 in the line put a
    // paw laid out at y -200 at (-250, -200).
    paw.SetOffset({(toLine * feet).x, paw.Offset().y});
  }
}

void GuideUI::OnLateFrame() {
  if (parts_.guideGO.IsActive()) PlaceOverCats();
}

}  // namespace purrlo::screens
