#pragma once

#include <functional>
#include <vector>

#include "core/popups/text_face.h"
#include "core/ui/animated_ui.h"
#include "engine/base/ref.h"
#include "engine/ui/window.h"
#include "screens/survey/survey_option_ui.h"
#include "services/localization/localized_text.h"
#include "services/survey/survey_page_view.h"

namespace purrlo::screens {

// The survey's one page, which each page of it fills in turn: the words of a page around the
// questions, or a question with a button for each answer and the skip answer below them. It takes
// one answer a page and reports it a moment later, so that the player sees the choice light up.
class SurveyPageUI : public services::SurveyPageView {
 public:
  // Builds an answer button under the parent.
  using OptionTemplate = std::function<SurveyOptionUI&(Node& parent)>;

  struct Parts {
    Window& window;
    // Shown on the pages around the questions, which have room for them.
    Node& pictures;
    // The area of the answer buttons, whose height follows their number.
    Node& optionGroup;
    services::LocalizedText& specialTitle;
    Node& specialTitleNode;
    services::LocalizedText& specialDescription;
    Node& specialDescriptionNode;
    core::TextFace& title;
    Node& titleNode;
    Node& optionParent;
    OptionTemplate optionTemplate;
    std::vector<core::AnimatedUI*> animatedUIs;
    SurveyOptionUI& skipOptionUI;
  };

  static constexpr float kOptionGroupSeconds = 0.3f;
  // Design pixels: the option area is never quite flat.
  static constexpr float kLeastHeight = 1;

  explicit SurveyPageUI(Parts parts);

  void InitPageUI(const services::SurveyPageData& pageData) override;

  const std::vector<Ref<SurveyOptionUI>>& Options() const { return listOptionUI; }
  // What the option area grows to for so many answers, the skip answer not counted.
  float OptionGroupHeight(int optionCount) const;

  // Real seconds between an answer and the end of its page.
  float pageDelay = 0.5f;
  // Design pixels.
  float itemSize = 170;
  float itemSpacing = 50;
  float padding = 600;

 private:
  void OnCreate() override;
  void OnActivate() override;
  void StartPage();
  void ShowPage();
  void Answer(const services::SurveyOption& option);
  static void ShowLine(services::LocalizedText& text, Node& node, const std::string& key);

  Parts parts_;
  services::SurveyPageData _pageData;
  services::SurveyOption _skipOption;
  std::vector<Ref<SurveyOptionUI>> listOptionUI;
  // Ends the timers and the answer's delay of the page before.
  Scope page_;
};

}  // namespace purrlo::screens
