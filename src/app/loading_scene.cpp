#include "app/loading_scene.h"

#include "engine/input/input.h"
#include "engine/motion/tweening.h"
#include "engine/system/application.h"
#include "screens/loading/loading_layout.h"

namespace purrlo::app {
namespace {

constexpr float kFillSeconds = 2;

class QuitOnBackKey : public Component {
  void OnFrame() override {
    if (Input::WasPressed(Key::Escape)) Application::Quit();
  }
};

}  // namespace

void BuildLoadingScene(Node& root) {
  Image& bar = screens::BuildLoadingScreen(root);
  tween::Value(bar, 0, 1, kFillSeconds, [&bar](float share) { bar.fill = share; });
  root.Add<QuitOnBackKey>();
}

}  // namespace purrlo::app
