/*
 * Turns what a provider posts into closures in a locked queue, which Deliver empties by raising
 * the matching events. The queue is global, while the provider is per-run state, whose end also
 * clears the queue.
 */
#include "engine/outside/ads.h"

#include <functional>
#include <mutex>
#include <vector>

#include "engine/base/per_run.h"

namespace purrlo::engine {
namespace {

// Each request still gets its answer through the mailbox: Load leads to LoadFailed, and Show to
// ShowFailed.
class NoAds : public AdProvider {
 public:
  std::string Name() const override { return "none"; }
  void Initialize(const std::string&) override { Ads::PostInitialized(); }
  void Load(AdFormat format) override { Ads::Post(format, AdStep::LoadFailed); }
  bool IsReady(AdFormat) const override { return false; }
  void Show(AdFormat format) override { Ads::Post(format, AdStep::ShowFailed); }
  void HideBanner() override {}
};

class Mailbox {
 public:
  using Letter = std::function<void()>;

  void Put(Letter letter) {
    const std::scoped_lock lock(mutex_);
    letters_.push_back(std::move(letter));
  }

  // Empties the queue under the lock but lets the caller run the letters without it. A handler may
  // therefore post again without blocking on the mutex; its letter waits for the next delivery.
  std::vector<Letter> TakeAll() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(letters_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<Letter> letters_;
};
// Not PerRun, which is for the main thread alone.
Mailbox mailbox;

struct State {
  std::unique_ptr<AdProvider> provider = std::make_unique<NoAds>();

  // The next run must not hear this provider's last words.
  ~State() {
    // The provider goes first, since it may post until its destructor has ended. Clearing the
    // mailbox before that would let such letters through.
    provider.reset();
    mailbox.TakeAll();
  }
};
PerRun<State> state;

Event<AdStep>& EventOf(AdFormat format) {
  if (format == AdFormat::Interstitial) return Ads::OnInterstitial;
  return format == AdFormat::Rewarded ? Ads::OnRewarded : Ads::OnBanner;
}

}  // namespace

AdProvider& Ads::Provider() {
  return *state->provider;
}

void Ads::Use(std::unique_ptr<AdProvider> provider) {
  state->provider = std::move(provider);
}

void Ads::PostInitialized() {
  mailbox.Put([] { OnInitialized.Raise(); });
}

void Ads::Post(AdFormat format, AdStep step) {
  mailbox.Put([=] { EventOf(format).Raise(step); });
}

void Ads::PostImpression(AdImpression impression) {
  mailbox.Put([impression = std::move(impression)] { OnImpression.Raise(impression); });
}

void Ads::Deliver() {
  for (const Mailbox::Letter& letter : mailbox.TakeAll()) letter();
}

}  // namespace purrlo::engine
