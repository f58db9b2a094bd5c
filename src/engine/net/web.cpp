#include "engine/net/web.h"

#include <fmt/core.h>

#include "engine/base/per_run.h"
#include "engine/net/transfer.h"
#include "engine/scene/routine.h"
#include "engine/system/config.h"

namespace purrlo::engine {
namespace {

PerRun<int> openRequests;

// Runs on the engine's clocks, so that it can stand still in a pause.
class StallTimer {
 public:
  StallTimer(double seconds, Clock clock) : seconds_(seconds), clock_(clock) {}

  bool HasRunOut(std::size_t receivedBytes) {
    if (std::exchange(receivedBytes_, receivedBytes) != receivedBytes) since_ = Time::Now(clock_);
    return Time::Now(clock_) - since_ + Time::kTolerance >= seconds_;
  }

 private:
  double seconds_;
  Clock clock_;
  double since_ = Time::Now(clock_);
  std::size_t receivedBytes_ = 0;
};

Transfer::Order OrderFor(const WebRequest& request) {
  return {.url = request.url,
          .saveAs = request.saveAs,
          .maxBytes = request.maxBytes,
          .fence = HostFence::Current(),
          .trustedCertificates = Config::Text("trustedCertificates")};
}

// It outlives its owner and sees a stopped transfer out, so no frame ever waits for a thread. One
// whose last byte came just as it was given up for stalled is whole, and succeeds.
Routine Attend(Lifetime owner, WebRequest request) {
  Transfer transfer(OrderFor(request));
  StallTimer stallTimer(request.stallSeconds, request.stallClock);
  bool hasStalled = false;
  ++*openRequests;

  for (bool isOver = false; !isOver;) {
    co_await NextFrame();
    isOver = transfer.IsOver();
    if (!isOver && stallTimer.HasRunOut(transfer.ReceivedBytes())) hasStalled = true;
    if (owner.IsAlive() && request.onProgress) request.onProgress(transfer.Progress());
    if (hasStalled || !owner.IsAlive()) transfer.Stop();
  }

  --*openRequests;
  if (!owner.IsAlive()) co_return;
  WebResult result = transfer.Finish();
  if (hasStalled && !result.Succeeded() && result.body.empty()) {
    result = {.error = fmt::format("nothing came for {} s", request.stallSeconds),
              .hasStalled = true};
  }
  if (request.onDone) request.onDone(std::move(result));
}

}  // namespace

void Web::Get(Lifetime owner, WebRequest request) {
  Routines::Start(ThisRun(), Attend(owner, std::move(request)));
}

bool Web::IsAnyRequestOpen() {
  return *openRequests > 0;
}

}  // namespace purrlo::engine
