/*
 * Builds the world that the localization tests share, in three stages. The members come first, in
 * the order of their declaration, as the later ones use the earlier: the config needs the server's
 * address, and the engine needs the assets and the config. The constructor body then writes the
 * text tables, and SetUp adds the notice after the constructors of derived fixtures have run. A
 * test goes on with AddManager and AddText, and calls ServeCjkFonts before it starts a Chinese
 * download.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "core/popups/notice_popup.h"
#include "core/popups/popup_manager.h"
#include "engine/draw/canvas.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/system/resources.h"
#include "engine/ui/window.h"
#include "services/localization/localization_manager.h"
#include "services/localization/localized_text.h"
#include "support/config_file.h"
#include "support/test_assets.h"
#include "support/test_engine.h"
#include "support/web_server.h"

namespace purrlo::test {

using services::LocalizationManager;
using services::LocalizedLanguage;
using services::LocalizedText;

// Tables of a few words in every language, a pop-up manager with its notice, and fonts that can be
// downloaded from a server on loopback. The Chinese fonts come from the server, at kCjkPath.
class LocalizationTest : public testing::Test {
 protected:
  static constexpr const char* kCjkPath = "/cjk.ttc";

  // The engine is already running when the tables are written, so they have to be in place before
  // a manager applies a language, not before the engine starts.
  LocalizationTest() {
    for (int index = 0; index < services::kLanguageCount; ++index) {
      const auto language = static_cast<LocalizedLanguage>(index);
      assets.Write("text/" + services::LanguageName(language) + ".json", TableOf(language));
    }
  }

  // The gaps are used by the tests: German and Japanese lack "food", "bad" has a lone brace and
  // "plain" no placeholder. A language without a case of its own gets its name in the text, as in
  // "Korean cat", which shows whose table a label has read.
  static std::string TableOf(LocalizedLanguage language) {
    switch (language) {
      case LocalizedLanguage::English:
        return R"({"cat": "Cat", "food": "Food", "floor": "Floor {0}", "named": "Next to {0}",
                   "bad": "Oops {", "plain": "No number", "download_title": "Downloading"})";
      case LocalizedLanguage::German:
        return R"({"cat": "Katze", "download_title": "Wird geladen"})";
      case LocalizedLanguage::Japanese:
        return R"({"cat": "ねこ"})";
      default:
        return R"({"cat": ")" + services::LanguageName(language) + R"( cat"})";
    }
  }

  // Static, as it runs while the members are still being initialized; it may use just the two that
  // it is given.
  static EngineSetup SetupOf(const TestAssets& assets, const ConfigFile& config) {
    EngineSetup setup = assets.Setup();
    setup.configFile = config.Path();
    return setup;
  }

  LocalizationManager& AddManager(LocalizationManager::Setup setup = {}) {
    return Spawn(services::BuildLocalizationManager, Scenes::Current(), std::move(setup));
  }

  // The label is added first because the text component is built on it. Text may be another
  // component that takes the same three arguments, such as LocalizedFormat.
  template <typename Text = LocalizedText>
  Text& AddText(std::string key, bool isOutlined = false) {
    Node& node = canvas.AddChild("Label");
    node.Rect().Place(anchor::kCenter, {0, 0}, {800, 200});
    auto& label = node.Add<Label>("", TextStyle{});
    return node.Add<Text>(label, std::move(key), isOutlined);
  }

  // What the notice pop-up shows, when it shows.
  std::string Notice() const {
    // Empty stands for hidden, so a test can wait for the notice by polling this.
    if (!notice->IsVisible()) return "";
    return noticeTitle->Text().Text() + " / " + noticeMessage->Text().Text();
  }

  // Replaces the body alone: other settings of the page, such as stallsAfter, stay as the caller
  // gave them.
  void ServeCjkFonts(Page page = {}) {
    page.body = Resources::Read(LocalizationManager::kCjkFontFile);
    server.Serve(kCjkPath, std::move(page));
  }

  WebServer server;
  TestAssets assets;
  ConfigFile config{
      Json{{"assetUrls", {{LocalizationManager::kCjkFontFile, server.Url(kCjkPath)}}}}};
  TestEngine engine{SetupOf(assets, config)};
  Node& canvas = AddCanvas(Scenes::Current(), "Canvas");
  Node& popups = Spawn(
      [](Node& root) -> Node& {
        Node& node = AddCanvas(root, "Popups");
        node.Add<core::PopupManager>();
        return node;
      },
      Scenes::Current());
  // These three are set in SetUp, so the constructor of a derived fixture can't use them yet.
  Ref<core::NoticePopup> notice;
  Ref<LocalizedText> noticeTitle;
  Ref<LocalizedText> noticeMessage;

 private:
  // A notice with nothing but its two texts.
  void SetUp() override {
    Spawn([this] {
      Node& node = popups.AddChild("Notice");
      node.Rect().Fill();
      Node& content = node.AddChild("Content");
      content.Rect().Fill();
      noticeTitle = AddNoticeText(content, "Title");
      noticeMessage = AddNoticeText(content, "Message");
      auto& window = node.Add<Window>(content, nullptr);
      notice = node.Add<core::NoticePopup>(
          window, core::NoticePopup::Parts{.title = *noticeTitle, .message = *noticeMessage});
      // Goes through the static instance, which exists because the popups member added the pop-up
      // manager.
      core::PopupManager::Instance()->popups.noticePopup = *notice;
      node.SetActive(false);
    });
  }

  static LocalizedText& AddNoticeText(Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name));
    return node.Add<LocalizedText>(node.Add<Label>("", TextStyle{}), "");
  }
};

}  // namespace purrlo::test
