#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/single_instance.h"
#include "engine/draw/sprite.h"
#include "engine/text/font.h"
#include "services/localization/font_loader.h"
#include "services/localization/localization_keys.h"
#include "services/localization/localized_language.h"

namespace purrlo::services {

// What the game shows of one language beside its translations.
struct LocalizedData {
  // Its flag; none where there is no picture.
  Sprite languagePic;
  // The packaged file of its About text.
  std::string textFile;
  LocalizedLanguage language = LocalizedLanguage::English;
};

// Owns the language that the game is shown in, and the fonts of every localized label. Most
// languages are drawn with the game's own font, Japanese and Korean with fonts of the package, and
// the two kinds of Chinese with fonts that are fetched when they are first needed.
class LocalizationManager : public core::SingleInstance<LocalizationManager>,
                            public LocalizationKeys {
 public:
  using OnComplete = std::function<void(bool success)>;
  using OnDownloaded = std::function<void(bool success, bool timedOut)>;
  using OnProgress = std::function<void(float)>;

  // The languages whose fonts may have to be downloaded.
  static constexpr std::array DOWNLOAD_LANGUAGES = {LocalizedLanguage::Chinese_simplified,
                                                    LocalizedLanguage::Chinese_traditional};
  // The Japanese, Korean and Chinese faces are all in one packaged file.
  static constexpr const char* kCjkFontFile = "fonts/NotoSansCJK-Bold.ttc";

  // What the template hands it. Each font of a pair is drawn plainly, or with the outline that the
  // label's style asks for.
  struct Setup {
    Font defaultFont;
    Font defaultFontOutline;
    FontSource japaneseOffline{kCjkFontFile, 0};
    FontSource japaneseOutlineOffline{kCjkFontFile, 0};
    FontSource koreanOffline{kCjkFontFile, 1};
    FontSource koreanOutlineOffline{kCjkFontFile, 1};
    // Addresses for the asset loader: the packaged file, unless the deployment serves it.
    FontSource chinese_simplifiedAssetReference{kCjkFontFile, 2};
    FontSource chinese_simplifiedAssetReferenceOutline{kCjkFontFile, 2};
    FontSource chinese_traditionalAssetReference{kCjkFontFile, 3};
    FontSource chinese_traditionalAssetReferenceOutline{kCjkFontFile, 3};
    LocalizedLanguage DefaultLanguage = LocalizedLanguage::English;
    std::vector<LocalizedData> languageData = EveryLanguageData();
  };

  // Every language, with its About text in text/About/ and its flag in flags/.
  static std::vector<LocalizedData> EveryLanguageData();

  static inline Event<> OnLoadFontAsyncFail;
  // With the number of a language picked in the settings, once it has been applied.
  static inline Event<int> OnNewLanguageAppliedInSetting;
  // Around a fetch of fonts that shows no pop-up.
  static inline Event<> OnLoadingFontWithoutPopupStart;
  static inline Event<> OnLoadingFontWithoutPopupEnd;
  static inline Event<> OnResetLanguage;
  // Whenever a scene's language has been loaded, with whether it was. The start-up waits for it.
  static inline Event<bool> OnLoadFontFinish;

  LocalizationManager(FontLoader& loader, Setup setup);

  // The font of the current language; null while it has not come.
  const Font* GetFont(bool isOutline) const;
  const Font& GetDefaultFont(bool isOutline) const;
  static LocalizedLanguage GetCurrentLanguage();
  // The About text of the current language; none when it has no data or no file.
  std::optional<std::string> GetAboutUsTextAsset() const;
  // An empty sprite when the language has no picture.
  Sprite GetLanguageSprite(LocalizedLanguage language) const;

  // Loads the saved language and its fonts, once for each scene: a second call in the same scene
  // does nothing. `onComplete` hears whether the saved language was applied; when it was not, the
  // game is in its default language.
  void LoadFontOnStart(OnComplete onComplete, OnProgress onProgress);
  void OnLanguageChangedInSetting(int index);
  // Fetches the fonts of a language that needs it; `onComplete` hears once for each font of the
  // pair. Otherwise it answers at once, with success.
  void DownloadFont(int index, OnDownloaded onComplete, OnProgress onProgress, bool showPopup);
  void OnLoadSuccess(LocalizedLanguage language);
  // Back to the default language, in the settings too.
  void OnLoadFailResetLanguageDefault();
  void ResetLanguageDefault() { OnLoadFailResetLanguageDefault(); }
  // A stored number that names no language reads as the default.
  LocalizedLanguage ReadLanguageFromSettings() const;

  // For developers: the translations change, and the fonts do not.
  void ChangeToEnglish() { ChangeLanguage(LocalizedLanguage::English); }
  void ChangeToVietnamese() { ChangeLanguage(LocalizedLanguage::Vietnamese); }

 private:
  struct FontPair {
    std::optional<Font> normal;
    std::optional<Font> outline;
  };
  struct Fetch;

  void OnCreate() override;
  void OnActivate() override;

  // Takes the language's pair, as far as it is there, and makes it the current language.
  void SetCurLanguage(LocalizedLanguage language);
  void ChangeLanguage(LocalizedLanguage language);
  void RequestFont(const std::shared_ptr<Fetch>& fetch, bool isOutline);
  void Report(const Fetch& fetch, const FontLoader::Outcome& outcome, bool isOutline);
  const FontSource& SourceOf(LocalizedLanguage language, bool isOutline) const;
  std::optional<Font>& DownloadedSlot(LocalizedLanguage language, bool isOutline);
  std::string CurrentFontName() const;

  Ref<FontLoader> loader_;
  Setup setup_;
  FontPair chineseSimplified_;
  FontPair chineseTraditional_;
  FontPair current_;
  bool fontLoadedOnStart_ = false;
};

LocalizationManager& BuildLocalizationManager(Node& parent, LocalizationManager::Setup setup = {});

}  // namespace purrlo::services
