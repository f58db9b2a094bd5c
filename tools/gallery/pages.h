#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "services/localization/localized_language.h"

namespace purrlo::gallery {

// One scene of the gallery.
struct Page {
  std::string name;
  std::function<void(Node& root)> build;
  // The screen that it is laid out for, unless another is asked for.
  Vec2 size{540, 960};
};

using Pages = std::vector<Page>;

// The languages in which a screen's pages are drawn: ours, the longest words, and the other script.
inline constexpr std::array kPictureLanguages = {services::LocalizedLanguage::English,
                                                 services::LocalizedLanguage::German,
                                                 services::LocalizedLanguage::Japanese};

// A page "NAME-LANGUAGE" for each of those languages.
inline void AddInPictureLanguages(
    Pages& pages, const std::string& name,
    const std::function<void(Node& root, services::LocalizedLanguage language)>& build) {
  for (const services::LocalizedLanguage language : kPictureLanguages) {
    pages.push_back({name + "-" + std::string(services::LanguageName(language)),
                     [build, language](Node& root) { build(root, language); }});
  }
}

void AddCatPages(Pages& pages);
void AddPlayCatPages(Pages& pages);
void AddEffectPages(Pages& pages);
void AddFallingPages(Pages& pages);
void AddFileBrowserPages(Pages& pages);
void AddFoodPages(Pages& pages);
void AddGameplayPages(Pages& pages);
void AddHudPages(Pages& pages);
void AddIconPages(Pages& pages);
void AddInterruptPages(Pages& pages);
void AddPopupPages(Pages& pages);
void AddPropPages(Pages& pages);
void AddPromotionPages(Pages& pages);
void AddResultPages(Pages& pages);
void AddSettingsPages(Pages& pages);
void AddRoomPages(Pages& pages);
void AddSongPages(Pages& pages);
void AddStagingPages(Pages& pages);
void AddSurveyPages(Pages& pages);
void AddTowerPages(Pages& pages);
void AddTutorialPages(Pages& pages);
void AddWidgetPages(Pages& pages);
void AddWorldPages(Pages& pages);

}  // namespace purrlo::gallery
