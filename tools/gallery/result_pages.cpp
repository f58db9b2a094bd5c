// The result over the room of play, in a short, a long and a Japanese language: a completed song
// with its buttons, a failed one, and a completed one that earns the cat on its way.

#include <fmt/core.h>

#include "app/meta_links.h"
#include "catalogue/song_manager.h"
#include "core/game_system.h"
#include "core/states/states_manager.h"
#include "core/ui/canvas_util.h"
#include "engine/draw/canvas.h"
#include "engine/system/device.h"
#include "engine/text/translations.h"
#include "gallery/opener.h"
#include "gallery/pages.h"
#include "gallery/player_data.h"
#include "gameplay/score/scores_manager.h"
#include "gameplay/world/gameplay_world.h"
#include "meta/shop/shop_manager.h"
#include "screens/promotions/promotion_layout.h"
#include "screens/result/result_layout.h"
#include "services/ads/ads_manager.h"
#include "services/localization/localized_language.h"

namespace purrlo::gallery {
namespace {

using screens::ResultScreen;
using services::LocalizedLanguage;

constexpr int kScore = 1240;
constexpr const char* kSongName = "Biscuit Parade";

struct Outcome {
  const char* name;
  bool isCompleted;
  int stars;
  // The cat being earned is so many songs from its price, or none is.
  int songsToEarn;
  bool hasBanner = false;
  // Screen pixels at the top.
  float notch = 0;
};

constexpr Outcome kOutcomes[] = {
    {"complete", true, 2, 0},
    {"failed", false, 1, 0},
    {"progression", true, 3, 1},
    {"progression-filling", true, 3, 2},
    {"progression-banner-notch", true, 3, 1, true, 44},
    {"complete-banner-notch", true, 2, 0, true, 44},
};

// The first cat that is earned by playing, so many songs from its price; or every such cat earned.
void SetProgression(int songsToEarn) {
  meta::ShopManager::Initialize();
  core::ProgressionItem::UseStore(std::make_unique<app::ShopProgression>());
  bool isFirst = true;
  for (const auto& cat : meta::ShopManager::Characters()) {
    if (cat->unlockType != core::ItemUnlockType::Progression) continue;
    const int left = isFirst && songsToEarn > 0 ? songsToEarn : 0;
    meta::ShopManager::SetProgression(*cat, cat->price - left);
    isFirst = false;
  }
}

// Opens the result once everything has started, and hurries it to its end.
void Open(ResultScreen& screen, const Outcome& outcome) {
  gameplay::ScoresManager& scores = *gameplay::ScoresManager::Instance();
  scores.AddScoreCurrentSong(kScore);
  if (outcome.stars > 0) scores.AddStarScoreCurrentSong(outcome.stars);
  if (outcome.isCompleted) {
    screen.ShowCompleted();
  } else {
    screen.ShowFailed();
  }
  screen.OnCoverClick();
  // No song list here, so a completed song without an offer would show only the replay.
  if (outcome.isCompleted && outcome.songsToEarn == 0) screen.ShowCompletedUI();
}

void BuildResult(Node& root, const Outcome& outcome, LocalizedLanguage language) {
  Translations::SetLanguage(services::LanguageName(language));
  Device::Current().unsafeEdges.top = outcome.notch;
  KeepPlayerData();
  SetProgression(outcome.songsToEarn);
  auto song = std::make_shared<core::SongInfo>();
  song->name = kSongName;
  catalogue::SongManager::SetCurrentSong(song);
  Node& managers = root.AddChild("Managers");
  managers.Add<core::GameSystem>();
  managers.Add<core::StatesManager>();
  gameplay::BuildScoresManager(managers);
  gameplay::BuildGameplayWorld(root);
  Node& canvas = AddCanvas(root, "HomeCanvas");
  canvas.Add<core::CanvasUtil>();
  ResultScreen& screen = screens::BuildResultScreen(canvas);
  if (outcome.hasBanner) {
    screens::BuildBannerOverlay(canvas, canvas.AddChild("TopArea"));
    services::AdsManager::ShowBannerButton();
  }
  root.Add<Opener>([&screen, outcome] { Open(screen, outcome); });
}

}  // namespace

void AddResultPages(Pages& pages) {
  for (const Outcome& outcome : kOutcomes) {
    AddInPictureLanguages(pages, fmt::format("result-{}", outcome.name),
                          [&outcome](Node& root, LocalizedLanguage language) {
                            BuildResult(root, outcome, language);
                          });
  }
}

}  // namespace purrlo::gallery
