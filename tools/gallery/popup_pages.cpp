// The pop-ups that every screen shares, open: the messages in English, and the downloads of fonts
// and of a song, the rating question and the feedback box in a short, a long and a Japanese
// language.

#include <fmt/core.h>

#include "core/popups/popup_manager.h"
#include "engine/text/translations.h"
#include "gallery/opener.h"
#include "gallery/pages.h"
#include "meta/shop/shop_manager.h"
#include "screens/loading/loading_layout.h"
#include "screens/popups/download_general_layout.h"
#include "screens/popups/download_song_layout.h"
#include "screens/popups/popup_manager_layout.h"
#include "services/localization/localized_language.h"

namespace purrlo::gallery {
namespace {

using services::LocalizedLanguage;

// A room behind, so that the dimming shows.
void Open(Node& root, const std::string& language, std::function<void()> open) {
  Translations::SetLanguage(language);
  screens::BuildWaitingRoom(root);
  core::PopupManager& manager = screens::BuildPopupManager(root);
  if (!manager.popups.downloadPopupGeneral) {
    manager.popups.downloadPopupGeneral = screens::BuildDownloadPopupGeneral(manager.GetNode());
  }
  if (!manager.popups.downloadPopup) {
    manager.popups.downloadPopup = screens::BuildDownloadPopup(manager.GetNode());
  }
  root.Add<Opener>(std::move(open));
}

void ShowLoading(core::SceneName scene) {
  core::LoadingPopup* loading = core::PopupManager::ShowLoading({});
  loading->SetImage(scene);
  loading->SetTips("loading_tips_07");
  loading->SetProgress(0.6f);
}

// The pop-up as a language picked in the settings shows it, with what has come of the fonts.
void ShowFontDownload(float progress) {
  auto* popup = dynamic_cast<services::DownloadPopupGeneral*>(
      core::PopupManager::ShowDownloadGeneral("", ""));
  popup->SetProgress(progress);
}

// A song whose chart has come, and half of whose sound has.
void ShowSongDownload(const std::string& title) {
  core::SongInfo song;
  song.id = "sardine_samba";
  song.name = title;
  auto* popup = dynamic_cast<catalogue::DownloadPopup*>(core::PopupManager::ShowDownload(song));
  popup->downloadData = true;
  popup->SetDataDownloadProgress(1);
  popup->SetProgress(0.6f);
}

}  // namespace

void AddPopupPages(Pages& pages) {
  const auto page = [&pages](std::string name, const std::function<void()>& open,
                             const std::string& language = "English") {
    pages.push_back(
        {std::move(name), [open, language](Node& root) { Open(root, language, open); }});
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
  for (const LocalizedLanguage language :
       {LocalizedLanguage::English, LocalizedLanguage::German, LocalizedLanguage::Japanese}) {
    for (const int percent : {0, 66}) {
      const std::string name = services::LanguageName(language);
      page(
          fmt::format("popup-download-{}-{}", name, percent),
          [percent] { ShowFontDownload(percent / 100.f); }, name);
    }
    page(
        fmt::format("popup-download-song-{}", services::LanguageName(language)),
        [] { ShowSongDownload("Sardine Samba at the Fish Market (Extended Mix)"); },
        services::LanguageName(language));
    const std::string suffix =
        language == LocalizedLanguage::English ? "" : "-" + services::LanguageName(language);
    page(
        "rate" + suffix, [] { core::PopupManager::ShowRate({}); },
        services::LanguageName(language));
    page(
        "feedback" + suffix, [] { core::PopupManager::ShowFeedback({}); },
        services::LanguageName(language));
    page(
        "popup-tutorial-ending" + suffix,
        [] {
          // The pop-up's cat is the player's left one.
          meta::ShopManager::Initialize();
          core::PopupManager::ShowTutorialEnding();
        },
        services::LanguageName(language));
  }
}

}  // namespace purrlo::gallery
