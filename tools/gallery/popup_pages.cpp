// The pop-ups that every screen shares, open, in English.

#include "core/popups/popup_manager.h"
#include "engine/text/translations.h"
#include "gallery/pages.h"
#include "screens/loading/loading_layout.h"
#include "screens/popups/popup_manager_layout.h"

namespace purrlo::gallery {
namespace {

// Opens a pop-up once the manager has registered, which it does when the page has been built.
class Opener : public Component {
 public:
  explicit Opener(std::function<void()> open) : open_(std::move(open)) {}

 private:
  void OnStart() override { open_(); }

  std::function<void()> open_;
};

// A room behind, so that the dimming shows.
void Open(Node& root, std::function<void()> open) {
  Translations::SetLanguage("English");
  screens::BuildWaitingRoom(root);
  screens::BuildPopupManager(root);
  root.Add<Opener>(std::move(open));
}

void ShowLoading(core::SceneName scene) {
  core::LoadingPopup* loading = core::PopupManager::ShowLoading({});
  loading->SetImage(scene);
  loading->SetTips("loading_tips_07");
  loading->SetProgress(0.6f);
}

}  // namespace

void AddPopupPages(Pages& pages) {
  const auto page = [&pages](std::string name, std::function<void()> open) {
    pages.push_back({std::move(name), [open](Node& root) { Open(root, open); }});
  };
  page("popup-notice", [] {
    core::PopupManager::ShowErrorWithTranslation("title_error", "message_download_song_error");
  });
  page("popup-confirm", [] {
    core::PopupManager::ShowConfirmWithTranslation("cat_swap_confirm_title",
                                                   "cat_swap_confirm_question", {});
  });
  page("popup-loading-listening", [] { ShowLoading(core::SceneName::Main); });
  page("popup-loading-working", [] { ShowLoading(core::SceneName::Building); });
}

}  // namespace purrlo::gallery
