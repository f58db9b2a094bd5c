/*
 * Keeps the run's balances in a map that is filled from the preferences on first use. AddCurrency
 * and SpendCoin share one order: change the balance, save it, raise onValueUpdate, then report to
 * analytics. A counter follows that event from its activation and redraws its label through
 * SetValue, which never touches the balance.
 */
#include "meta/wallet/currency_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>

#include "core/game_system.h"
#include "engine/base/enum_names.h"
#include "engine/base/per_run.h"
#include "engine/storage/preferences.h"
#include "engine/ui/layout.h"
#include "services/analytics/analytics_manager.h"

namespace purrlo::meta {
namespace {

using core::GameSystem;
using core::LogLevel;
using services::AnalyticsManager;

struct State {
  std::map<CurrencyType, int> data;
  bool isInitialized = false;
};
PerRun<State> state;

// Loads the balances if need be, then returns a reference into the map, so writing to it changes
// the wallet in memory but stores nothing until Save.
int& BalanceOf(CurrencyType type) {
  CurrencyManager::Initialize();
  return state->data[type];
}

// The sum, held at the ends of the balance's range.
int AddWithoutWrapping(int balance, int amount) {
  // Added in 64 bits, where two ints can't overflow: 2,147,483,000 + 1,000 gives 2,147,484,000,
  // which is then held at 2,147,483,647.
  const std::int64_t sum = std::int64_t{balance} + amount;
  return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

void ReadBalances() {
  for (const CurrencyType type : ValuesOf<CurrencyType>()) {
    // Writes the map directly. BalanceOf would call Initialize, which is still running here with
    // its flag unset, and the two would call each other without end.
    state->data[type] = Preferences::GetInt(CurrencyManager::KeyOf(type), 0);
  }
}

}  // namespace

void CurrencyManager::Initialize() {
  if (state->isInitialized) return;
  ReadBalances();
  state->isInitialized = true;
  // A developer's fresh start writes a balance of its own.
  GameSystem::OnDataCleared.Listen(ThisRun(), [] {
    ReadBalances();
    UpdateAll();
  });
  GameSystem::LogCheckpoint("CurrencyManager.Initialize");
}

bool CurrencyManager::IsInitialized() {
  return state->isInitialized;
}

int CurrencyManager::GetCurrencyValue(CurrencyType type) {
  return BalanceOf(type);
}

void CurrencyManager::AddCurrency(CurrencyType type, int amount, bool update,
                                  core::CurrencyEarnLocation earnLocation) {
  int& balance = BalanceOf(type);
  const int before = balance;
  balance = AddWithoutWrapping(balance, amount);
  // A copy, because `balance` is live: a listener that changes the wallet during the event below
  // would otherwise alter the number reported to analytics.
  const int after = balance;
  Save(type);
  if (update) onValueUpdate.Raise(type, after);
  if (type == CurrencyType::Coin) {
    AnalyticsManager::LogCoinEarn(amount, earnLocation, before, after);
  } else {
    GameSystem::Log("LogEvent for currency earn not coin here?", LogLevel::Error);
  }
}

bool CurrencyManager::SpendCoin(int amount, std::string_view itemID,
                                core::CurrencySpendLocation spendLocation) {
  int& balance = BalanceOf(CurrencyType::Coin);
  // A negative price would pay the player.
  if (amount < 0 || balance < amount) return false;
  // From here 0 <= amount <= balance, so the result can't fall below zero. An amount of 0 also
  // gets here, and is saved, announced and reported like any other.
  const int before = balance;
  balance -= amount;
  const int after = balance;
  Save(CurrencyType::Coin);
  onValueUpdate.Raise(CurrencyType::Coin, after);
  AnalyticsManager::LogCoinSpend(amount, itemID, spendLocation, before, after);
  return true;
}

void CurrencyManager::Save(CurrencyType type) {
  Preferences::SetInt(KeyOf(type), BalanceOf(type));
  Preferences::Save();
}

void CurrencyManager::UpdateCurrency(CurrencyType type) {
  onValueUpdate.Raise(type, BalanceOf(type));
}

void CurrencyManager::UpdateAll() {
  // Before the first read the map is empty, and the loop would tell the counters nothing.
  Initialize();
  for (const auto& [type, balance] : state->data) onValueUpdate.Raise(type, balance);
}

std::string CurrencyManager::KeyOf(CurrencyType type) {
  return std::string(KEY_CURRENCY) + std::string(NameOf(type));
}

CurrencyManager::CurrencyManager(CurrencyType type, core::TextFace& number, Node& numberNode)
    : type_(type), number_(number), numberNode_(numberNode) {}

void CurrencyManager::OnActivate() {
  Follow(onValueUpdate, [this](CurrencyType type, int value) { UpdateValue(type, value); });
  // The event brings only later changes, so the present balance is shown by hand.
  SetValue(GetCurrencyValue(type_));
}

void CurrencyManager::UpdateValue(CurrencyType type, int value) {
  if (type == type_) SetValue(value);
}

void CurrencyManager::SetValue(int value) {
  number_.ShowText(FormatAmount(value));
  // An inactive counter still gets its new text, but no layout pass is started for it.
  if (GetNode().IsActive()) StartRoutine(UpdateView(numberNode_, GetNode()));
}

std::string CurrencyManager::FormatAmount(int value) {
  const std::string digits = std::to_string(value);
  const std::size_t firstDigit = value < 0 ? 1 : 0;
  std::string text;
  for (std::size_t at = 0; at < digits.size(); ++at) {
    // Digits still to be written, this one included. For 1234567 it is 6 at the 2 and 3 at the 5,
    // where the commas go. In -123456 it is 6 at the 1, but that is the first digit, so no comma
    // follows the sign.
    const std::size_t left = digits.size() - at;
    if (at > firstDigit && left % 3 == 0) text += ',';
    text += digits[at];
  }
  return text;
}

// The label first, so that a counter whose width follows its text resizes in this frame, and its
// container a frame later.
Routine CurrencyManager::UpdateView(Ref<Node> numberNode, Ref<Node> counterNode) {
  // Both nodes come as Refs and are tested just before use, as the counter's may be gone once the
  // frame has passed.
  if (numberNode) Arranger::ArrangeNow(*numberNode);
  co_await NextFrame();
  if (counterNode) Arranger::ArrangeNow(*counterNode);
}

}  // namespace purrlo::meta
