// The folder browser, in a short, a long and a Japanese language: at the storage roots, and in a
// made-up folder of folders and song files, one of them with a long Japanese name; and below a
// notch and the banner.

#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/text/translations.h"
#include "gallery/banner.h"
#include "gallery/opener.h"
#include "gallery/pages.h"
#include "screens/songs/file_browser_layout.h"
#include "services/localization/localized_language.h"

namespace purrlo::gallery {
namespace {

namespace fs = std::filesystem;

using services::LocalizedLanguage;

constexpr const char* kFolders[] = {"Cat songs", "Piano for sleepy cats", "Zoomies remixes",
                                    ".cache"};
// Each with its MP3 beside it but the last, which the browser leaves out.
constexpr const char* kSongs[] = {
    "Biscuit Parade",
    "Sardine Samba",
    "ねこねこパレード・スペシャルリミックス・ロングバージョン・二〇二四年夏のライブ録音",
    "Window Waltz (no sound yet)",
};

void Touch(const fs::path& file) {
  std::ofstream{file};
}

// The browser starts at the storage roots, which on a device without a desktop is the data
// folder: the made-up folder is in there.
fs::path MakeUpFolder() {
  try {
    DataFolder::Root();
  } catch (const std::logic_error&) {
    DataFolder::Use(fs::temp_directory_path() / fmt::format("purrlo-gallery-{}", getpid()));
  }
  fs::path music = DataFolder::Root() / "My music";
  for (const char* folder : kFolders) fs::create_directories(music / folder);
  for (std::size_t i = 0; i < std::size(kSongs); ++i) {
    const std::string song = kSongs[i];
    Touch(music / (song + ".mid"));
    if (i + 1 < std::size(kSongs)) Touch(music / (song + ".mp3"));
  }
  Touch(music / "Read me.txt");
  return music;
}

struct Place {
  bool inFolder = true;
  // The screen's top that a notch takes, in pixels, with the banner below it.
  float notch = 0;
};

void BuildBrowser(Node& root, LocalizedLanguage language, Place place) {
  Translations::SetLanguage(services::LanguageName(language));
  PlaceNotchAndBanner(root, place.notch);
  const fs::path music = MakeUpFolder();
  if (place.inFolder) {
    Preferences::SetString(screens::FileBrowser::CURRENT_DIRECTORY, music.string());
  } else {
    Preferences::Delete(screens::FileBrowser::CURRENT_DIRECTORY);
  }
  screens::FileBrowser& browser = screens::BuildFileBrowser(root);
  root.Add<Opener>([&browser] { browser.Show(); });
}

}  // namespace

void AddFileBrowserPages(Pages& pages) {
  AddInPictureLanguages(pages, "file-browser-folder", [](Node& root, LocalizedLanguage language) {
    BuildBrowser(root, language, {});
  });
  AddInPictureLanguages(pages, "file-browser-roots", [](Node& root, LocalizedLanguage language) {
    BuildBrowser(root, language, {.inFolder = false});
  });
  AddInPictureLanguages(
      pages, "file-browser-banner-notch",
      [](Node& root, LocalizedLanguage language) { BuildBrowser(root, language, {.notch = 44}); });
}

}  // namespace purrlo::gallery
