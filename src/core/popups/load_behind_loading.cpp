/*
 * Chains the callbacks of one load: the pop-up's appearance starts the loading, progress moves its
 * bar, and the end runs `onLoaded` and then hides the pop-up, with `next` as its closing callback.
 */
#include "core/popups/load_behind_loading.h"

#include <memory>
#include <utility>

#include "core/popups/popup_manager.h"

namespace purrlo::core {

bool LoadSceneBehindLoading(SceneName scene, SceneName picture, std::function<void()> onLoaded) {
  // The pop-up outlives the scene that asks for it; the scene's own parts may not.
  auto popup = std::make_shared<Ref<LoadingPopup>>();
  // The shared Ref is still empty here. It is filled below, once the pop-up is known, and before
  // the appearing time is over and this callback reads it.
  LoadingPopup* loading = PopupManager::ShowLoading([popup, scene, onLoaded = std::move(onLoaded)] {
    GameSystem::LoadSceneAsync(
        scene,
        [popup](float progress) {
          if (*popup) (*popup)->SetProgress(progress);
        },
        [popup, onLoaded](std::function<void()> next) {
          if (onLoaded) onLoaded();
          if (*popup) (*popup)->Hide(std::move(next));
        });
  });
  if (loading == nullptr) return false;
  *popup = *loading;
  loading->SetImage(picture);
  loading->SetTips(LoadingManager::GetRandomTip());
  return true;
}

}  // namespace purrlo::core
