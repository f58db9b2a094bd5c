/*
 * Gives tests a player's view of the game: what is on the screen, what can be tapped and how the
 * play stands. The questions about the screen take a new list of visible nodes at each call, so
 * their answers hold only for that moment. Methods that wait return false when the time runs out.
 * PlayWell hands the play to an automatic player, which acts before each frame until LetGo.
 */
#include "support/story.h"

#include <algorithm>

#include "catalogue/scores_manager.h"
#include "driver/play_setup.h"
#include "driver/visible_nodes.h"
#include "gameplay/scene/gameplay_scene_manager.h"
#include "meta/wallet/currency_manager.h"
#include "screens/promotions/promotion_card.h"

namespace purrlo::test {
namespace {

// Real seconds that a video's card takes to come in, and to take a tap once its time is up.
constexpr double kVideoShowsSeconds = 5;
constexpr double kAfterTheRewardSeconds = 0.1;

}  // namespace

void Story::PlayWell() {
  // Stops a former player and removes its hook before a new one takes its place.
  LetGo();
  player_ = std::make_unique<driver::AutoPlayer>(*this);
  SetBeforeFrame([this](double seconds) { player_->BeforeFrame(seconds); });
}

void Story::LetGo() {
  if (player_) player_->Stop();
  // The hook uses player_, so it is removed before the player is destroyed.
  SetBeforeFrame({});
  player_.reset();
}

bool Story::WaitFor(core::GameState state, double seconds) {
  return driver::WaitForState(*this, state, seconds);
}

bool Story::TapWhenShown(std::string_view name, double seconds) {
  // Being visible isn't enough: the tap waits until the node can take it.
  if (!WaitUntil([this, name] { return IsTappable(name); }, seconds)) return false;
  Tap(name);
  return true;
}

bool Story::IsShown(std::string_view name) const {
  const std::vector<driver::VisibleNode> nodes = driver::ListVisibleNodes();
  return std::ranges::any_of(nodes,
                             [name](const driver::VisibleNode& node) { return node.name == name; });
}

bool Story::IsTappable(std::string_view name) const {
  const std::vector<driver::VisibleNode> nodes = driver::ListVisibleNodes();
  return std::ranges::any_of(nodes, [name](const driver::VisibleNode& node) {
    return node.isTappable && node.name == name;
  });
}

std::string Story::ShownText(std::string_view name) const {
  const std::vector<driver::VisibleNode> nodes = driver::ListVisibleNodes();
  // Searches from the end of the list, so among nodes of the same name the last one listed gives
  // the text, whereas Visible takes the first. Without a match the result is empty, just as for a
  // node without text.
  const auto front =
      std::ranges::find(nodes.rbegin(), nodes.rend(), name, &driver::VisibleNode::name);
  return front != nodes.rend() ? front->text : std::string();
}

bool Story::Says(std::string_view text) const {
  const std::vector<driver::VisibleNode> nodes = driver::ListVisibleNodes();
  // The whole text has to match, not a part of it.
  return std::ranges::any_of(nodes,
                             [text](const driver::VisibleNode& node) { return node.text == text; });
}

std::optional<driver::VisibleNode> Story::Visible(std::string_view name) const {
  for (const driver::VisibleNode& node : driver::ListVisibleNodes()) {
    if (node.name == name) return node;
  }
  return std::nullopt;
}

bool Story::WatchTheVideo() {
  // Waits slightly longer than the card's own watching time, so that the reward is due before the
  // card is closed.
  return CloseTheVideoAfter(screens::RewardedCard::kWatchSeconds + kAfterTheRewardSeconds);
}

bool Story::CloseTheVideoAfter(double seconds) {
  // The countdown is the rewarded card's own: an interstitial has none.
  if (!WaitUntil([this] { return IsShown("Countdown"); }, kVideoShowsSeconds)) return false;
  // The time counts from the moment the countdown is seen, not from the call.
  Wait(seconds);
  return TapWhenShown("CloseButton");
}

core::GameState Story::State() const {
  return driver::CurrentGameState();
}

int Story::Lives() const {
  const gameplay::GameplaySceneManager* manager = gameplay::GameplaySceneManager::Instance();
  // Without a gameplay scene manager the answer is 0, the same as when no lives are left.
  return manager != nullptr ? manager->CurrentLifes() : 0;
}

int Story::Coins() const {
  return meta::CurrencyManager::GetCurrencyValue(meta::CurrencyType::Coin);
}

int Story::TotalStars() const {
  return catalogue::ScoresManager::GetTotalStar();
}

}  // namespace purrlo::test
