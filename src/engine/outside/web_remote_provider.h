#pragma once

#include "engine/outside/remote_provider.h"

namespace purrlo::engine {

// Fetches a flat JSON object from the setting "remoteConfigUrl", and keeps the last good one in the
// data folder. Any web server that can serve a file will do.
class WebRemoteProvider : public RemoteProvider {
 public:
  void Fetch(Lifetime owner, std::chrono::seconds maxAge,
             std::function<void(Answer)> onAnswer) override;
};

}  // namespace purrlo::engine
