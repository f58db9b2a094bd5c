#pragma once

#include <sys/types.h>

#include <string>

#include "support/temp_folder.h"

namespace purrlo::test {

// A real chronyd on a free port of 127.0.0.1. It serves this machine's time, and never touches the
// clock. It is answering by the time the constructor returns.
class TimeServer {
 public:
  TimeServer();
  ~TimeServer() { Stop(); }

  // As the setting "timeServer" takes it.
  std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }

 private:
  void Start();
  bool BeginsToAnswer() const;
  void Stop();

  TempFolder folder_;
  int port_ = 0;
  pid_t process_ = 0;
};

}  // namespace purrlo::test
