#pragma once

#include <optional>
#include <string>

namespace purrlo::engine {

enum class AdFormat { Interstitial, Rewarded, Banner };

// What can happen to an advertisement.
enum class AdStep {
  Loaded,
  LoadFailed,
  // It has taken the screen. A banner does so only when a click unfolds it.
  Opened,
  // An interstitial is really being seen. It follows Opened.
  Shown,
  // In place of Opened, and nothing follows.
  ShowFailed,
  Clicked,
  // A click has led the player out of the game.
  LeftGame,
  // A video has earned its reward. It may come before Closed or after it.
  Rewarded,
  Closed,
};

// One advertisement that was seen, as the provider accounts for it. What it does not know is empty.
struct AdImpression {
  // In US dollars.
  std::optional<double> revenue;
  std::string network;
  std::string unit;
  std::string instanceName;
  std::string instanceId;
  std::string auctionId;
  std::string country;
  std::string placement;
  std::string precision;
  std::string testGroup;
  std::string segment;
  std::string encryptedPrice;
  // All of it in the provider's own words, for the log.
  std::string description;
};

// A source of advertisements. It is called on the main thread, and answers through Ads::Post...
class AdProvider {
 public:
  virtual ~AdProvider() = default;

  // In lower case, for the reports.
  virtual std::string Name() const = 0;

  // Checks its own set-up, begins to follow the state of the network, and posts that it is
  // initialized.
  virtual void Initialize(const std::string& appKey) = 0;
  virtual void SetGamePaused(bool /*isPaused*/) {}

  // Ends in Loaded or LoadFailed.
  virtual void Load(AdFormat format) = 0;
  virtual bool IsReady(AdFormat format) const = 0;
  // A full-screen advertisement is used up by it. A banner stays, at the top of the screen.
  virtual void Show(AdFormat format) = 0;
  virtual void HideBanner() = 0;
};

}  // namespace purrlo::engine
