#pragma once

namespace purrlo::test {

// While one is alive, looking up kHost hangs, as it does behind a dead name server. Afterwards the
// lookup fails. No question about that name ever leaves the process.
class HangingName {
 public:
  static constexpr const char* kHost = "hangs.test";

  HangingName();
  ~HangingName();
  HangingName(const HangingName&) = delete;
  HangingName& operator=(const HangingName&) = delete;

  // How many have begun.
  int Lookups() const;
};

}  // namespace purrlo::test
