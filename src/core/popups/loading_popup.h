#pragma once

#include <string>

#include "core/game_system.h"
#include "core/popups/popup.h"
#include "core/popups/text_face.h"
#include "engine/ui/image.h"

namespace purrlo::core {

// Covers the screen while a scene is loaded, with a bar, a cat at work and a tip.
class LoadingPopup : public Popup {
 public:
  struct Parts {
    Image& progressBar;
    TextFace& tips;
    // The cats building, for the tower, and the cats listening, for any other scene.
    Node& working;
    Node& listening;
  };

  LoadingPopup(Window& window, const Parts& parts) : Popup(window), parts_(parts) {}

  void SetProgress(float progress);
  void SetImage(SceneName scene);
  void SetTips(const std::string& key);
  float Progress() const { return parts_.progressBar.fill; }

 private:
  Parts parts_;
};

// The tips that the loading screens show: three about the game, fifteen about cats and two about
// the two cats.
class LoadingManager {
 public:
  // Until Initialize.
  static constexpr const char* kPlaceholder = "loading_tips_01";

  static bool IsInitialized();
  static void Initialize();
  // One of the three kinds, each as likely, and then one tip of that kind.
  static std::string GetRandomTip();
};

}  // namespace purrlo::core
