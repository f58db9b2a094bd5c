// The survey's pages over the loading screen, in a short, a long and a Japanese language: the
// welcome, the prompt, a question of four answers, the same with one chosen, and the thank-you.

#include <fmt/core.h>

#include "engine/draw/canvas.h"
#include "engine/text/translations.h"
#include "gallery/opener.h"
#include "gallery/pages.h"
#include "gallery/player_data.h"
#include "meta/shop/shop_manager.h"
#include "screens/loading/loading_layout.h"
#include "screens/survey/survey_layout.h"
#include "services/localization/localized_language.h"
#include "services/survey/survey_manager.h"

namespace purrlo::gallery {
namespace {

using services::LocalizedLanguage;
using services::SurveyManager;
using services::SurveyPageData;

// Covers the pages without a question: the first argument stays empty, and the caller passes an
// empty string for a title or a description the page does not have.
SurveyPageData Automatic(const char* title, const char* description) {
  return SurveyPageData({}, true, true, title, description, true, 1e9f);
}

SurveyPageData Question() {
  return SurveyPageData({"age",
                         "How old are you?",
                         {{"under_18", "Under 18"},
                          {"18_to_29", "18 to 29"},
                          {"30_to_49", "30 to 49"},
                          {"50_plus", "50 or more"}}},
                        false, false, "", "", false, 2);
}

// The page is held as a plain function, so its data is made anew each time an opener calls it. An
// entry that names no answer keeps -1, which skips the tap.
struct Kind {
  const char* name;
  SurveyPageData (*page)();
  // The answer that has just been tapped, if any.
  int chosen = -1;
};

// These entries must live as long as the program, because the page builders and their openers keep
// references to them rather than copies.
const Kind kKinds[] = {
    {"welcome",
     [] {
       return Automatic(SurveyManager::kWelcomeTitleKey, SurveyManager::kWelcomeDescriptionKey);
     }},
    {"prompt", [] { return Automatic("", SurveyManager::kPromptDescriptionKey); }},
    {"question", Question},
    {"question-chosen", Question, 1},
    {"thank-you", [] { return Automatic(SurveyManager::kThankYouTitleKey, ""); }},
};

void BuildSurvey(Node& root, const Kind& kind, LocalizedLanguage language) {
  // The language is set before any screen is built, so that text looked up while building is
  // already in it.
  Translations::SetLanguage(services::LanguageName(language));
  KeepPlayerData();
  meta::ShopManager::Initialize();
  const screens::LoadingScreenParts loading = screens::BuildLoadingScreen(root);
  // Only the loading screen's foreground is switched off; the rest of it stays as the backdrop of
  // the survey.
  for (Node* node : loading.foreground) node->SetActive(false);
  screens::SurveyPageUI& page = screens::BuildSurveyPage(AddCanvas(root, "Survey"));
  root.Add<Opener>([&page, &kind] {
    page.GetNode().SetActive(true);
    page.InitPageUI(kind.page());
    // The tap has to follow InitPageUI, which is handed the answers. The index counts from zero,
    // so 1 picks "18 to 29".
    if (kind.chosen >= 0) page.Options()[kind.chosen]->OptionClick();
  });
}

}  // namespace

void AddSurveyPages(Pages& pages) {
  for (const Kind& kind : kKinds) {
    AddInPictureLanguages(
        pages, fmt::format("survey-{}", kind.name),
        [&kind](Node& root, LocalizedLanguage language) { BuildSurvey(root, kind, language); });
  }
}

}  // namespace purrlo::gallery
