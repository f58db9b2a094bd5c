#pragma once

#include <array>
#include <vector>

#include "core/states/game_state.h"
#include "core/ui/animated_ui.h"
#include "engine/base/ref.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "services/localization/localized_text.h"

namespace purrlo::screens {

// The start hint: while play waits for the player's thumbs, the cats ask for food in a speech
// bubble and a paw under each of them shows where to hold. It stands over the cats at their share
// of the screen on any screen shape, and says "go on" rather than "start" when play resumes.
class GuideUI : public Component {
 public:
  struct Parts {
    // The animator of the paws, with the states "guide", "tutorial_show" and "tutorial_start".
    Animator& animator;
    // The hint, shown and hidden by the canvas.
    Node& guideGO;
    // A line across the hint at the height of the cats' feet, and a paw on it under each cat.
    Node& catLine;
    Node& leftPaw;
    Node& rightPaw;
    // The bubble's shape, mirrored toward one cat or the other; its words stay upright.
    Node& guideBox;
    // The bubble, which comes and goes with its words.
    std::vector<Ref<core::AnimatedUI>> textBox;
    // The title and the line under it.
    services::LocalizedText& leftMessage;
    services::LocalizedText& rightMessage;
    // The two looks of the paws: the paw between arrows, which the setting NewHandIconUI asks
    // for, and the pointing paw, shown when it is off.
    std::vector<Ref<Node>> newGuideUIs;
    std::vector<Ref<Node>> oldGuideUIs;
  };

  explicit GuideUI(const Parts& parts) : parts_(parts) {}

  // For the canvas: the bubble comes up and the paws pop in; or all goes at once.
  void GuideShow();
  void GuideHide();
  // The animator's states, from their start.
  void Show();
  void Hide();
  void Guide();

  // Degrees about the upright axis that the bubble may be turned by, at random on Home.
  std::array<float, 2> rotate{0, 180};

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnStart() override;
  void OnLateFrame() override;

  void OnGameStateChanged(core::GameState state);
  void TurnBubble();
  void ShowTexts(core::GameState lastState);
  void ShowTextBoxes();
  void HideTextBoxes();
  // Stands the line at the cats' feet, and the paws under the cats.
  void PlaceOverCats();

  Parts parts_;
};

}  // namespace purrlo::screens
