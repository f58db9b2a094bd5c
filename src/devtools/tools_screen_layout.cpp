#include "devtools/tools_screen_layout.h"

#include "catalogue/downloads/delete_downloaded_songs_button.h"
#include "core/lifecycle/lag_simulator.h"
#include "core/popups/popup_manager.h"
#include "devtools/daily_reward_reset_button.h"
#include "devtools/test_canvas.h"
#include "screens/kit/placing.h"
#include "screens/kit/shapes.h"
#include "screens/kit/switch.h"

namespace purrlo::devtools {
namespace {

namespace kit = screens::kit;
using kit::Tone;

// Design pixels.
constexpr float kSwitchRowHeight = 150;
constexpr float kRowPadding = 40;

using Handler = void (DailyRewardResetButton::*)();

void Bind(core::ButtonBase& button, DailyRewardResetButton& resets, Handler handler) {
  button.OnClick.Listen(resets, [&resets, handler](core::ButtonID) { (resets.*handler)(); });
}

void BuildDailyRewardCard(Node& column, DailyRewardResetButton& resets) {
  Node& card = AddButtonCard(column, "DailyRewardResets", 3, "Daily reward");
  Bind(AddCardButton(card, "NextDay", "+1 day", Tone::Go), resets,
       &DailyRewardResetButton::OnResetDailyRewardDataBtnClicked);
  Bind(AddCardButton(card, "NextWeek", "+1 week", Tone::Go), resets,
       &DailyRewardResetButton::PLus1Loop);
  Bind(AddCardButton(card, "ClearDailyReward", "Clear", Tone::Warning), resets,
       &DailyRewardResetButton::ClearDailyReward);
}

void BuildPlayerCard(Node& column, DailyRewardResetButton& resets) {
  Node& card = AddButtonCard(column, "PlayerResets", 3, "Player");
  Bind(AddCardButton(card, "AddStars", "+10 stars", Tone::Coins), resets,
       &DailyRewardResetButton::AddStar);
  Bind(AddCardButton(card, "AddCoins", "+10000 coins", Tone::Coins), resets,
       &DailyRewardResetButton::AddCoin);
  Bind(AddCardButton(card, "ClearAllData", "Clear all", Tone::Warning), resets,
       &DailyRewardResetButton::ClearData);
}

void BuildBannerAndLanguageCard(Node& column) {
  Node& card = AddButtonCard(column, "BannerAndLanguage", 4, "Banner and language");
  column.Add<TestCanvas>(TestCanvas::Buttons{
      .showBannerBtn = AddCardButton(card, "ShowBanner", "Show banner", Tone::Navigation),
      .hideBannerBtn = AddCardButton(card, "HideBanner", "Hide banner", Tone::Navigation),
      .eng = AddCardButton(card, "English", "English", Tone::Quiet),
      .vi = AddCardButton(card, "Vietnamese", "Tiếng Việt", Tone::Quiet),
  });
}

// The stutter is the developer's alone: it is kept nowhere, and ends with the run.
void BuildLagRow(Node& column) {
  Node& row = kit::AddRow(column, "LagRow", kSwitchRowHeight);
  kit::Outlined(row, "ui/panel", kit::kPaper);
  Node& caption = row.AddChild("Caption");
  caption.Rect().Fill({.left = kRowPadding, .right = 2 * kRowPadding + kit::kSwitchSize.x});
  TextStyle style = kit::OnPaper(kit::kBodyText);
  style.align = anchor::kLeft;
  AddPlainText(caption, "Lag simulator", style);
  Node& place = kit::AddAt(row, "Place", anchor::kRight, {-kRowPadding, 0}, kit::kSwitchSize);
  Toggle& lag = kit::AddSwitch(place, "LagSimulator", core::LagSimulator::Instance().isEnabled);
  lag.OnChanged.Listen(lag, [](bool isOn) { core::LagSimulator::Instance().isEnabled = isOn; });
}

void BuildSongsCard(Node& column) {
  Node& card = AddButtonCard(column, "Songs", 1, "Downloaded songs");
  core::ButtonBase& button = AddCardButton(card, "DeleteSongs", "Delete all", Tone::Warning);
  button.GetNode().Add<catalogue::DeleteAllDownloadedSongsButton>(button);
  button.OnClick.Listen(button, [](core::ButtonID) {
    core::PopupManager::ShowNoticeWithoutTranslation("Notice", "Downloaded songs deleted");
  });
}

}  // namespace

DeveloperScreen& BuildToolsScreen(Node& root) {
  DeveloperScreenParts parts = AddDeveloperScreen(root, "ToolsScreen", "Tools");
  auto& resets = parts.column.Add<DailyRewardResetButton>();
  BuildDailyRewardCard(parts.column, resets);
  BuildPlayerCard(parts.column, resets);
  BuildBannerAndLanguageCard(parts.column);
  BuildLagRow(parts.column);
  BuildSongsCard(parts.column);

  auto& screen = parts.frame.root.Add<DeveloperScreen>(parts.frame.animations);
  parts.frame.back.OnClick.Listen(screen, [&screen](core::ButtonID) { screen.Hide(); });
  return screen;
}

}  // namespace purrlo::devtools
