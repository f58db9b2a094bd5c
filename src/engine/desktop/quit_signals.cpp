#include "engine/desktop/quit_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

namespace purrlo::engine {
namespace {

std::atomic<bool> hasArrived = false;
int emptyInput = -1;

// A read that was under way, or was just about to begin, starts afresh on the empty input.
void OnSignal(int) {
  hasArrived = true;
  dup2(emptyInput, STDIN_FILENO);
}

void CatchUnlessIgnored(int signal) {
  struct sigaction action {};
  sigaction(signal, nullptr, &action);
  // Whoever started us that way, as nohup does, meant it.
  if (action.sa_handler == SIG_IGN) return;
  action.sa_handler = OnSignal;
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

}  // namespace

void QuitSignals::Catch() {
  emptyInput = open("/dev/null", O_RDONLY | O_CLOEXEC);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) CatchUnlessIgnored(signal);
  // A limit on the size of files is a full disk by another name: the write fails, the game goes on.
  std::signal(SIGXFSZ, SIG_IGN);
}

bool QuitSignals::HasArrived() {
  return hasArrived;
}

}  // namespace purrlo::engine
