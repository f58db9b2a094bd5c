#pragma once

namespace purrlo::meta {

// Whatever wants a call once a second from the countdown: the daily reward's schedule and the
// time left on its pop-up.
class CountdownListener {
 public:
  virtual ~CountdownListener() = default;
  virtual void OnTick() = 0;
};

}  // namespace purrlo::meta
