/*
 * Builds the tools screen as a column of cards, most of them rows of buttons bound to a handler.
 * The two reset cards come from constant tables and share one DailyRewardResetButton, which sits
 * on the column; the other cards bind their own services. BuildToolsScreen sets the order of the
 * cards by the order of its calls and adds the DeveloperScreen after them.
 */
#include "devtools/tools_screen_layout.h"

#include <span>
#include <string>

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

// One button of a reset card. The handler is a pointer to a member function, so the tables stay
// constant data and the object is supplied when the card is built.
struct Reset {
  const char* name;
  const char* text;
  Tone tone;
  Handler handler;
};

// The buttons are made in the order of the table, and the card's count is taken from its size, so
// a new reset needs only a new entry.
constexpr Reset kDailyRewardResets[] = {
    {"NextDay", "+1 day", Tone::Go, &DailyRewardResetButton::OnResetDailyRewardDataBtnClicked},
    {"NextWeek", "+1 week", Tone::Go, &DailyRewardResetButton::PLus1Loop},
    {"ClearDailyReward", "Clear", Tone::Warning, &DailyRewardResetButton::ClearDailyReward},
};

constexpr Reset kPlayerResets[] = {
    {"AddStars", "+10 stars", Tone::Coins, &DailyRewardResetButton::AddStar},
    {"AddCoins", "+10000 coins", Tone::Coins, &DailyRewardResetButton::AddCoin},
    {"ClearAllData", "Clear all", Tone::Warning, &DailyRewardResetButton::ClearData},
};

void BuildResetCard(Node& column, std::string name, const std::string& title,
                    std::span<const Reset> resets, DailyRewardResetButton& handlers) {
  Node& card = AddButtonCard(column, std::move(name), static_cast<int>(resets.size()), title);
  for (const Reset& reset : resets) {
    core::ButtonBase& button = AddCardButton(card, reset.name, reset.text, reset.tone);
    // The handler is copied out of the entry, so the click does not depend on the loop's
    // reference; the object is held by reference and is the same one that listens.
    button.OnClick.Listen(
        handlers, [&handlers, handler = reset.handler](core::ButtonID) { (handlers.*handler)(); });
  }
}

void BuildBannerAndLanguageCard(Node& column) {
  // The 4 is the number of buttons added below and has to change with them. Braced initializers
  // run from left to right, so the buttons are made in the order written.
  Node& card = AddButtonCard(column, "BannerAndLanguage", 4, "Banner and language");
  column.Add<TestCanvas>(TestCanvas::Buttons{
      .showBannerBtn = AddCardButton(card, "ShowBanner", "Show banner", Tone::Navigation),
      .hideBannerBtn = AddCardButton(card, "HideBanner", "Hide banner", Tone::Navigation),
      .eng = AddCardButton(card, "English", "English", Tone::Quiet),
      .vi = AddCardButton(card, "Vietnamese", "Vietnamese", Tone::Quiet),
  });
}

// The stutter is the developer's alone: it is kept nowhere, and ends with the scene.
void BuildLagRow(Node& column) {
  Node& row = kit::AddRow(column, "LagRow", kSwitchRowHeight);
  kit::Outlined(row, "ui/panel", kit::kPaper);
  Node& caption = row.AddChild("Caption");
  // The right margin holds the row's padding, the switch, and a second padding that keeps the text
  // clear of the switch.
  caption.Rect().Fill({.left = kRowPadding, .right = 2 * kRowPadding + kit::kSwitchSize.x});
  TextStyle style = kit::OnPaper(kit::kBodyText);
  style.align = anchor::kLeft;
  AddPlainText(caption, "Lag simulator", style);
  Node& place = kit::AddAt(row, "Place", anchor::kRight, {-kRowPadding, 0}, kit::kSwitchSize);
  // The switch starts from the simulator's present state, so it tells the truth when the stutter
  // is already on.
  Toggle& lag = kit::AddSwitch(place, "LagSimulator", core::LagSimulator::Instance().isEnabled);
  lag.OnChanged.Listen(lag, [](bool isOn) { core::LagSimulator::Instance().isEnabled = isOn; });
}

void BuildSongsCard(Node& column) {
  Node& card = AddButtonCard(column, "Songs", 1, "Downloaded songs");
  core::ButtonBase& button = AddCardButton(card, "DeleteSongs", "Delete all", Tone::Warning);
  // The component sits on the button's own node and reports through the callback: true only leads
  // to the notice, and false to the error popup.
  button.GetNode().Add<catalogue::DeleteAllDownloadedSongsButton>(button, [](bool deleted) {
    if (deleted) {
      core::PopupManager::ShowNoticeWithoutTranslation("Notice", "Downloaded songs deleted");
    } else {
      core::PopupManager::ShowErrorWithoutTranslation("Error",
                                                      "Some downloaded songs could not be deleted");
    }
  });
}

}  // namespace

DeveloperScreen& BuildToolsScreen(Node& root) {
  DeveloperScreenParts parts = AddDeveloperScreen(root, "ToolsScreen", "Tools");
  // Made before the cards, since the handlers of both reset cards refer to it.
  auto& resets = parts.column.Add<DailyRewardResetButton>();
  BuildResetCard(parts.column, "DailyRewardResets", "Daily reward", kDailyRewardResets, resets);
  BuildResetCard(parts.column, "PlayerResets", "Player", kPlayerResets, resets);
  BuildBannerAndLanguageCard(parts.column);
  BuildLagRow(parts.column);
  BuildSongsCard(parts.column);

  // The back button's handler needs the screen, so it is bound only once the screen exists.
  auto& screen = parts.frame.root.Add<DeveloperScreen>(parts.frame.animations);
  parts.frame.back.OnClick.Listen(screen, [&screen](core::ButtonID) { screen.Hide(); });
  return screen;
}

}  // namespace purrlo::devtools
