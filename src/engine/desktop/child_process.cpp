/*
 * Starts a program, polls whether it has ended and reads what it printed. An Asked program writes
 * into a file in memory, so it never waits for a reader as it would with a full pipe. Unless the
 * role is HandedOver, a program still running is killed with its owner.
 */
#include "engine/desktop/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>

namespace purrlo::engine {
namespace {

constexpr std::size_t kLongestOutputBytes = 64 * 1024;

struct Streams {
  // The actions run in this order in the child: output must be copied to stdout before everything
  // above stderr is closed.
  explicit Streams(int output) {
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  }
  ~Streams() { posix_spawn_file_actions_destroy(&actions); }

  posix_spawn_file_actions_t actions;
};

// A session of its own, so that Ctrl-C on the game spares the player's browser; and none of the
// signals that we ignore or block.
struct FreshStart {
  FreshStart() {
    sigset_t all;
    sigset_t none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  }
  ~FreshStart() { posix_spawnattr_destroy(&attributes); }

  posix_spawnattr_t attributes;
};

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> command, Role role)
    : role_(role),
      output_(role == Role::Asked ? memfd_create("output", MFD_CLOEXEC)
                                  : open("/dev/null", O_WRONLY | O_CLOEXEC)) {
  std::vector<char*> words;
  // The words point into command, which lives until the constructor returns.
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);

  const Streams streams(output_.Number());
  const FreshStart fresh;
  if (!output_.IsOpen() ||
      posix_spawnp(&id_, words[0], &streams.actions, &fresh.attributes, words.data(), environ)) {
    // With an exit code set, IsRunning never waits on an id that was not filled in, and the
    // destructor kills nothing.
    exitCode_ = kNotStarted;
  }
}

ChildProcess::~ChildProcess() {
  if (!IsRunning() || role_ == Role::HandedOver) return;
  // The whole group, since the program may be a script around the real one.
  kill(-id_, SIGKILL);
  waitpid(id_, nullptr, 0);
}

bool ChildProcess::IsRunning() {
  int status = 0;
  // Waiting also reaps the child and frees its id for reuse, so the exit code is kept and the id
  // not waited on again.
  if (!exitCode_ && waitpid(id_, &status, WNOHANG) != 0) {
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : kKilledBySignal + WTERMSIG(status);
  }
  return !exitCode_;
}

std::string ChildProcess::Output() const {
  std::string text(kLongestOutputBytes, '\0');
  // Reading at offset 0 leaves alone the file position that the child shares and writes at. A
  // failed read gives -1, which becomes an empty text.
  text.resize(std::max<ssize_t>(pread(output_.Number(), text.data(), text.size(), 0), 0));
  return text;
}

}  // namespace purrlo::engine
