/*
 * Reads the typed text when Send is pressed, looks in it for the configured admin code and a
 * command word, and then changes admin mode, coins or stars. The pop-up closes in the same way
 * whether or not a command ran. The text is emptied when the pop-up is created, appears and
 * disappears, and each time the Send button is switched off with it.
 */
#include "screens/prompts/feeback_popup.h"

#include "catalogue/scores_manager.h"
#include "core/settings/setting_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/draw/canvas.h"
#include "meta/wallet/currency_manager.h"
#include "services/remote/remote_config.h"

namespace purrlo::screens {
namespace {

using core::SoundManager;
using Command = FeebackPopup::Command;

constexpr float kIdleAlpha = 0.5f;

struct SecretCommand {
  std::string_view text;
  Command command;
};

// In the order they are tried: of two in one text, the earlier runs.
constexpr SecretCommand kSecretCommands[] = {
    {"adminOn", Command::adminOn},           {"adminOff", Command::adminOff},
    {"addCoin10k", Command::addCoin10k},     {"addCoin50k", Command::addCoin50k},
    {"addStar10", Command::addStar10},       {"addStar50", Command::addStar50},
    {"removeStar10", Command::removeStar10}, {"removeStar50", Command::removeStar50},
};

void AddCoins(int amount) {
  meta::CurrencyManager::AddCurrency(meta::CurrencyType::Coin, amount, true,
                                     core::CurrencyEarnLocation::none);
  SoundManager::PlayPurchasedSfx();
}

// Stars gained ring as a bonus; stars taken away as a purchase.
void AddStars(int count) {
  // Removal is an addition of a negative count: removeStar10 arrives here as -10.
  catalogue::ScoresManager::AddTotalStar(count);
  if (count > 0) {
    SoundManager::PlayGetBonusSfx();
  } else {
    SoundManager::PlayPurchasedSfx();
  }
}

}  // namespace

FeebackPopup::FeebackPopup(Window& window, Parts parts)
    : Popup(window), inputField_(parts.inputField), btnSend_(parts.btnSend) {}

void FeebackPopup::OnCreate() {
  inputField_->OnChanged.Listen(*this, [this](const std::string& text) { OnTextChanged(text); });
  ClearInput();
}

// Runs for each change the field reports, and is called directly by ClearInput. One character is
// enough to switch Send on, a space included.
void FeebackPopup::OnTextChanged(const std::string& text) {
  core::ButtonExtended* send = btnSend_.Get();
  if (send == nullptr) return;
  send->SetInteractable(!text.empty());
  // A button that takes no taps says so by fading.
  if (Group* group = send->GetNode().Get<Group>()) group->SetAlpha(text.empty() ? kIdleAlpha : 1);
}

// The text is read before Hide, because OnDisappeared empties the field. The result of the check
// is dropped, so the player sees no difference.
void FeebackPopup::SendFeedback() {
  if (TextField* input = inputField_.Get()) CheckSecretCommand(input->Text());
  Hide();
}

bool FeebackPopup::CheckSecretCommand(std::string_view input) {
  const std::string adminCode =
      services::RemoteConfig::GetStringConfig(services::RemoteConfig::ADMIN_CODE).value_or("");
  // An empty code would be found in every text, as a search for an empty string succeeds at
  // position 0. So a missing or empty setting turns the commands off.
  if (adminCode.empty()) return false;
  if (input.find(adminCode) == std::string_view::npos) return false;
  for (const auto& [text, command] : kSecretCommands) {
    // The match is case-sensitive and may lie anywhere, before or after the code. A text with both
    // "addStar50" and "adminOff" runs adminOff, which stands earlier in the table.
    if (input.find(text) == std::string_view::npos) continue;
    Run(command);
    return true;
  }
  return false;
}

// A new Command needs a case here as well as a row in kSecretCommands: the switch has no default,
// so without the case the command would count as run and do nothing.
void FeebackPopup::Run(Command command) {
  using core::SettingManager;
  using core::SettingName;
  switch (command) {
    case Command::adminOn:
      SettingManager::SetBool(SettingName::AdminMode, true);
      break;
    case Command::adminOff:
      SettingManager::SetBool(SettingName::AdminMode, false);
      break;
    case Command::addCoin10k:
      AddCoins(10000);
      break;
    case Command::addCoin50k:
      AddCoins(50000);
      break;
    case Command::addStar10:
      AddStars(10);
      break;
    case Command::addStar50:
      AddStars(50);
      break;
    case Command::removeStar10:
      AddStars(-10);
      break;
    case Command::removeStar50:
      AddStars(-50);
      break;
  }
}

void FeebackPopup::OnAppeared() {
  Popup::OnAppeared();
  ClearInput();
}

void FeebackPopup::OnDisappeared() {
  Popup::OnDisappeared();
  ClearInput();
}

// Emptying the field does not tell its listeners, so the Send button hears of it here.
void FeebackPopup::ClearInput() {
  if (TextField* input = inputField_.Get()) input->SetText("");
  OnTextChanged("");
}

}  // namespace purrlo::screens
