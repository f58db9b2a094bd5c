/*
 * Applies a language as a whole: its fonts, its translations and its place as the current one. A
 * loaded scene or a pick in the settings leads to DownloadFont, which answers at once or has the
 * FontLoader fetch the normal font and then the outline one. Answers of the loader go through
 * Report, which fills the language's font slot before it runs the caller's callback. That callback
 * makes the language current when the font came in time; after a failure Report goes back to the
 * default. The current language is kept per run, outside the object, while the fonts belong to the
 * manager.
 */
#include "services/localization/localization_manager.h"

#include <algorithm>
#include <cctype>

#include "core/popups/popup_manager.h"
#include "core/settings/setting_manager.h"
#include "engine/base/per_run.h"
#include "engine/scene/scenes.h"
#include "engine/system/resources.h"
#include "engine/text/translations.h"
#include "services/localization/language_events.h"
#include "services/localization/localization_log.h"
#include "services/localization/progress_face.h"

namespace purrlo::services {
namespace {

using enum LocalizedLanguage;
using core::LogLevel;
using core::PopupManager;
using core::SettingManager;
using core::SettingName;

// Not translated: the translations may be what failed.
constexpr const char* kFailureTitle = "Error";
constexpr const char* kFailureMessage = "Cannot load language. Reset to default.";

struct State {
  LocalizedLanguage curLanguage = English;
};
PerRun<State> state;

// English stands in when the default in the settings is itself not a valid language number.
LocalizedLanguage DefaultSetting() {
  const int index = SettingManager::GetIntDefault(SettingName::Language);
  return IsLanguageIndex(index) ? static_cast<LocalizedLanguage>(index) : English;
}

// Guards the cast to the enum: a number outside the range, such as -1, gives the default of the
// settings.
LocalizedLanguage LanguageAt(int index) {
  return IsLanguageIndex(index) ? static_cast<LocalizedLanguage>(index) : DefaultSetting();
}

// Overwrites only the saved choice, so that the next start does not ask again for a language that
// failed. The language in use stays as it is.
void StoreDefaultLanguage() {
  SettingManager::SetInt(SettingName::Language,
                         SettingManager::GetIntDefault(SettingName::Language));
}

bool NeedsDownload(LocalizedLanguage language) {
  return std::ranges::find(LocalizationManager::DOWNLOAD_LANGUAGES, language) !=
         LocalizationManager::DOWNLOAD_LANGUAGES.end();
}

Font Packaged(const FontSource& source) {
  return Font(Resources::Path(source.address), source.face);
}

}  // namespace

// One fetch of a language's pair, shared by the requests of its two fonts.
struct LocalizationManager::Fetch {
  LocalizedLanguage language;
  bool showPopup;
  // Runs after each report, so twice when both fonts come in time, and must bear being repeated.
  OnDownloaded onComplete;
  OnProgress onProgress;
};

std::vector<LocalizedData> LocalizationManager::EveryLanguageData() {
  std::vector<LocalizedData> all;
  for (int index = 0; index < kLanguageCount; ++index) {
    const auto language = static_cast<LocalizedLanguage>(index);
    const std::string name = LanguageName(language);
    std::string flag = "flags/" + name;
    // Only the flag's path is put in lower case; the text file below keeps the spelling of
    // LanguageName. The letter is taken as unsigned char because tolower is undefined for negative
    // values.
    std::ranges::transform(flag, flag.begin(),
                           [](unsigned char letter) { return std::tolower(letter); });
    all.push_back({.languagePic = Sprite(flag),
                   .textFile = "text/About/" + name + ".txt",
                   .language = language});
  }
  return all;
}

LocalizationManager::LocalizationManager(FontLoader& loader, Setup setup)
    : loader_(loader), setup_(std::move(setup)) {
  // Gives GetFont a normal font to return before the first load has ended.
  current_.normal = setup_.defaultFont;
}

void LocalizationManager::OnCreate() {
  Register();
}

void LocalizationManager::OnActivate() {
  Follow(Scenes::OnLoaded, [this](const std::string&) {
    // Without this reset LoadFontOnStart would return at once in every scene after the first.
    fontLoadedOnStart_ = false;
    LoadFontOnStart({}, {});
  });
  Follow(LanguageEvents::OnLanguageChanged,
         [this](int index) { OnLanguageChangedInSetting(index); });
}

// The pointer leads into `current_`, so a change of language alters or ends what it points to.
// Fetch it again after such a change. Null means that the current language has no such font yet.
const Font* LocalizationManager::GetFont(bool isOutline) const {
  const std::optional<Font>& font = isOutline ? current_.outline : current_.normal;
  return font ? &*font : nullptr;
}

const Font& LocalizationManager::GetDefaultFont(bool isOutline) const {
  return isOutline ? setup_.defaultFontOutline : setup_.defaultFont;
}

LocalizedLanguage LocalizationManager::GetCurrentLanguage() {
  return state->curLanguage;
}

// The first entry for the current language decides. No entry and a missing file both give nullopt.
std::optional<std::string> LocalizationManager::GetAboutUsTextAsset() const {
  for (const LocalizedData& data : setup_.languageData) {
    if (data.language != state->curLanguage) continue;
    if (!Resources::Exists(data.textFile)) return std::nullopt;
    return Resources::Read(data.textFile);
  }
  return std::nullopt;
}

Sprite LocalizationManager::GetLanguageSprite(LocalizedLanguage language) const {
  for (const LocalizedData& data : setup_.languageData) {
    if (data.language == language) return data.languagePic;
  }
  return {};
}

void LocalizationManager::LoadFontOnStart(OnComplete onComplete, OnProgress onProgress) {
  LogLocalization(" Load font on start scene = " + Scenes::Current().Name(), LogLevel::Debug);
  if (fontLoadedOnStart_) {
    LogLocalization(" Font already loaded on start", LogLevel::Debug);
    return;
  }
  // Set when the load begins, not when it ends, so a second call in the same scene is turned away
  // even while the first is under way. A call turned away runs neither of its callbacks.
  fontLoadedOnStart_ = true;
  const LocalizedLanguage saved = ReadLanguageFromSettings();
  const auto applySaved = [this, saved, onComplete = std::move(onComplete)](bool success,
                                                                            bool timedOut) {
    // A font that came late counts as a failure here: the time-out has already put the default in
    // place, and the language must not switch in the middle of a scene.
    const bool isApplied = success && !timedOut;
    if (isApplied) {
      OnLoadSuccess(saved);
      LogLocalization(" on complete success, load language = " + LanguageName(saved) +
                          ",current font = " + CurrentFontName(),
                      LogLevel::Warning);
    } else {
      OnLoadFailResetLanguageDefault();
      LogLocalization(
          " on complete failure, load default language = " + LanguageName(setup_.DefaultLanguage) +
              ",current font = " + CurrentFontName(),
          LogLevel::Warning);
    }
    LogLocalization(fmt::format(" invoke success = {}, timeout = {}", success, timedOut),
                    LogLevel::Debug);
    if (onComplete) onComplete(isApplied);
    OnLoadFontFinish.Raise(isApplied);
  };
  DownloadFont(static_cast<int>(saved), applySaved, std::move(onProgress), false);
}

void LocalizationManager::OnLanguageChangedInSetting(int index) {
  // Resolved by the same LanguageAt as in DownloadFont, so the language applied at the end is the
  // one that was fetched, even for an invalid index.
  const LocalizedLanguage language = LanguageAt(index);
  DownloadFont(
      index,
      [this, language](bool success, bool timedOut) {
        // A failure has been dealt with already.
        if (!success || timedOut) return;
        OnLoadSuccess(language);
        OnNewLanguageAppliedInSetting.Raise(static_cast<int>(language));
      },
      {}, true);
}

void LocalizationManager::DownloadFont(int index, OnDownloaded onComplete, OnProgress onProgress,
                                       bool showPopup) {
  LogLocalization(" download font ", LogLevel::Debug);
  const LocalizedLanguage language = LanguageAt(index);
  // For these languages the callback runs before DownloadFont returns, with no pop-up and no
  // loading event.
  if (!NeedsDownload(language)) {
    LogLocalization(" " + LanguageName(language) + " doesn't need to download", LogLevel::Debug);
    if (onComplete) onComplete(true, false);
    return;
  }

  // Shared because the loader's callbacks use it long after this call has returned.
  auto fetch = std::make_shared<Fetch>(Fetch{language, showPopup, std::move(onComplete), {}});
  if (showPopup) {
    const Ref<core::MessagePopup> popup = PopupManager::ShowDownloadGeneral("", "");
    fetch->onProgress = [popup, onProgress](float share) {
      // MessagePopup and ProgressFace are separate bases, so the cast has to go across the object
      // at run time. For null, or a pop-up without a progress face, it gives null and only the
      // display is skipped.
      if (auto* face = dynamic_cast<ProgressFace*>(popup.Get())) face->SetProgress(share);
      if (onProgress) onProgress(share);
    };
  } else {
    OnLoadingFontWithoutPopupStart.Raise();
    fetch->onProgress = std::move(onProgress);
  }
  RequestFont(fetch, false);
}

// The outline font is asked for once the normal one has come in time.
void LocalizationManager::RequestFont(const std::shared_ptr<Fetch>& fetch, bool isOutline) {
  const auto ended = [this, fetch, isOutline](const FontLoader::Outcome& outcome) {
    // Report comes first: it stores the normal font and lets the caller apply the language before
    // the outline is requested.
    Report(*fetch, outcome, isOutline);
    if (!outcome.font) {
      OnLoadFontAsyncFail.Raise();
      StoreDefaultLanguage();
    } else if (!isOutline && !outcome.timedOut) {
      RequestFont(fetch, true);
    }
  };
  loader_->Request(SourceOf(fetch->language, isOutline), fetch->onProgress, ended);
}

// A font that came too late is kept for the next time, but not used now.
void LocalizationManager::Report(const Fetch& fetch, const FontLoader::Outcome& outcome,
                                 bool isOutline) {
  if (fetch.showPopup) {
    PopupManager::HideDownloadGeneral({});
  } else {
    OnLoadingFontWithoutPopupEnd.Raise();
  }
  const bool success = outcome.font.has_value();
  if (success) {
    // Has to be filled before `onComplete` runs, because that leads to SetCurLanguage, which
    // copies this slot into `current_`. A late font fills the slot and leaves `current_` alone.
    DownloadedSlot(fetch.language, isOutline) = outcome.font;
    if (!outcome.timedOut) (isOutline ? current_.outline : current_.normal) = outcome.font;
  } else {
    PopupManager::ShowNoticeWithoutTranslation(kFailureTitle, kFailureMessage);
    OnLoadFailResetLanguageDefault();
  }
  if (fetch.onComplete) fetch.onComplete(success, outcome.timedOut);
}

void LocalizationManager::OnLoadSuccess(LocalizedLanguage language) {
  SetCurLanguage(language);
  Translations::SetLanguage(LanguageName(language));
}

// Puts the saved setting, the fonts, the current language and the translations back, and raises
// the event last, so that its listeners find all of them changed.
void LocalizationManager::OnLoadFailResetLanguageDefault() {
  StoreDefaultLanguage();
  current_ = {setup_.defaultFont, setup_.defaultFontOutline};
  // This default comes from the setup, while the one stored above comes from the settings. The two
  // have to name the same language, or the next start will show another one than this reset does.
  SetCurLanguage(setup_.DefaultLanguage);
  const std::string name = LanguageName(state->curLanguage);
  Translations::SetLanguage(name);
  LogLocalization(" reset to default, cur language = " + name, LogLevel::Debug);
  OnResetLanguage.Raise();
}

LocalizedLanguage LocalizationManager::ReadLanguageFromSettings() const {
  const LocalizedLanguage language = LanguageAt(SettingManager::GetInt(SettingName::Language));
  LogLocalization(" language in settings = " + LanguageName(language), LogLevel::Debug);
  return language;
}

// Chooses the fonts by where they live: Japanese and Korean are opened from the package on each
// call, the two Chinese ones are copied from what was downloaded, and the rest use the default
// pair.
void LocalizationManager::SetCurLanguage(LocalizedLanguage language) {
  switch (language) {
    case Japanese:
      current_ = {Packaged(setup_.japaneseOffline), Packaged(setup_.japaneseOutlineOffline)};
      break;
    case Korean:
      current_ = {Packaged(setup_.koreanOffline), Packaged(setup_.koreanOutlineOffline)};
      break;
    case Chinese_simplified:
      // Either font may still be empty: after the normal one has come, the outline stays missing
      // until its own request ends and this runs again.
      current_ = chineseSimplified_;
      break;
    case Chinese_traditional:
      current_ = chineseTraditional_;
      break;
    default:
      current_ = {setup_.defaultFont, setup_.defaultFontOutline};
      break;
  }
  state->curLanguage = language;
}

void LocalizationManager::ChangeLanguage(LocalizedLanguage language) {
  const std::string name = LanguageName(language);
  Translations::SetLanguage(name);
  SettingManager::SetString(SettingName::Language, name);
}

// Every language but Chinese_traditional gets the simplified sources, and DownloadedSlot divides
// them in the same way. Another language to download needs its own branch in both, or it would
// share the simplified fonts.
const FontSource& LocalizationManager::SourceOf(LocalizedLanguage language, bool isOutline) const {
  if (language == Chinese_traditional) {
    return isOutline ? setup_.chinese_traditionalAssetReferenceOutline
                     : setup_.chinese_traditionalAssetReference;
  }
  return isOutline ? setup_.chinese_simplifiedAssetReferenceOutline
                   : setup_.chinese_simplifiedAssetReference;
}

// Returns the member itself, not a copy, so that Report can write to it.
std::optional<Font>& LocalizationManager::DownloadedSlot(LocalizedLanguage language,
                                                         bool isOutline) {
  FontPair& pair = language == Chinese_traditional ? chineseTraditional_ : chineseSimplified_;
  return isOutline ? pair.outline : pair.normal;
}

std::string LocalizationManager::CurrentFontName() const {
  return current_.normal ? current_.normal->Name() : "none";
}

LocalizationManager& BuildLocalizationManager(Node& parent, LocalizationManager::Setup setup) {
  Node& node = parent.AddChild("LocalizationManager");
  // The loader sits on the same node and is added first, since the manager's constructor takes a
  // reference to it.
  return node.Add<LocalizationManager>(node.Add<FontLoader>(), std::move(setup));
}

}  // namespace purrlo::services
