#include "support/story.h"

#include <algorithm>

#include "catalogue/scores_manager.h"
#include "driver/play_setup.h"
#include "driver/visible_nodes.h"
#include "meta/wallet/currency_manager.h"

namespace purrlo::test {

void Story::PlayWell() {
  LetGo();
  player_ = std::make_unique<driver::AutoPlayer>(*this);
  SetBeforeFrame([this](double seconds) { player_->BeforeFrame(seconds); });
}

void Story::LetGo() {
  if (player_) player_->Stop();
  SetBeforeFrame({});
  player_.reset();
}

bool Story::WaitFor(core::GameState state, double seconds) {
  return driver::WaitForState(*this, state, seconds);
}

bool Story::TapWhenShown(std::string_view name, double seconds) {
  const auto isTappable = [name] {
    const std::vector<driver::VisibleNode> nodes = driver::ListVisibleNodes();
    return std::ranges::any_of(nodes, [name](const driver::VisibleNode& node) {
      return node.isTappable && node.name == name;
    });
  };
  if (!WaitUntil(isTappable, seconds)) return false;
  Tap(name);
  return true;
}

bool Story::IsShown(std::string_view name) const {
  const std::vector<driver::VisibleNode> nodes = driver::ListVisibleNodes();
  return std::ranges::any_of(nodes,
                             [name](const driver::VisibleNode& node) { return node.name == name; });
}

int Story::Coins() const {
  return meta::CurrencyManager::GetCurrencyValue(meta::CurrencyType::Coin);
}

int Story::TotalStars() const {
  return catalogue::ScoresManager::GetTotalStar();
}

}  // namespace purrlo::test
