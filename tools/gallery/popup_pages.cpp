// The pop-ups of the services, over the loading screen, in a short, a long and a CJK language.

#include <fmt/core.h>

#include "engine/draw/canvas.h"
#include "engine/system/resources.h"
#include "engine/text/translations.h"
#include "gallery/pages.h"
#include "screens/loading/loading_layout.h"
#include "screens/popups/download_general_layout.h"
#include "services/localization/localized_language.h"

namespace purrlo::gallery {
namespace {

using services::LocalizedLanguage;

// Without its table, a language shows its labels' fallback texts. The page has no localization
// manager, which would bring back the language of the settings; the Japanese font is the one that
// labels fall back to anyway.
void Speak(LocalizedLanguage language) {
  const std::string name = services::LanguageName(language);
  if (Resources::Exists("text/" + name + ".json")) Translations::SetLanguage(name);
}

void BuildDownload(Node& root, LocalizedLanguage language, float progress) {
  Speak(language);
  screens::BuildLoadingScreen(root);
  auto& popup = screens::BuildDownloadPopupGeneral(AddCanvas(root, "Popups"));
  popup.SetData("", "");
  popup.Show({}, {});
  popup.SetProgress(progress);
}

}  // namespace

void AddPopupPages(Pages& pages) {
  for (const LocalizedLanguage language :
       {LocalizedLanguage::English, LocalizedLanguage::German, LocalizedLanguage::Japanese}) {
    for (const float progress : {0.f, 0.66f}) {
      pages.push_back({fmt::format("popup-download-{}-{:.0f}", services::LanguageName(language),
                                   progress * 100),
                       [=](Node& root) { BuildDownload(root, language, progress); }});
    }
  }
}

}  // namespace purrlo::gallery
