#include "monkey/crash_note.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>

namespace purrlo::monkey {
namespace {

// Fixed, so that a signal handler may read it without taking a lock or a byte of memory.
constexpr std::size_t kLongest = 512;
std::array<char, kLongest> note{};
std::size_t noteLength = 0;

// A dying process can do nothing about a write that fails.
void WriteOut(std::string_view text) {
  const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
  static_cast<void>(written);
}

void WriteNote() {
  WriteOut("\nThe monkey died in: ");
  WriteOut({note.data(), noteLength});
  WriteOut("\n");
}

void OnSignal(int signal) {
  WriteNote();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace
}  // namespace purrlo::monkey

// Called by the sanitizers once their report is written.
extern "C" void __sanitizer_set_death_callback(  // NOLINT(bugprone-reserved-identifier)
    void (*callback)(void)) __attribute__((weak));

namespace purrlo::monkey {

void CrashNote::Catch() {
  for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(signal, OnSignal);
  if (__sanitizer_set_death_callback != nullptr) __sanitizer_set_death_callback(WriteNote);
}

void CrashNote::Tell(std::string_view step) {
  noteLength = std::min(step.size(), kLongest);
  std::memcpy(note.data(), step.data(), noteLength);
}

std::string CrashNote::Last() {
  return {note.data(), noteLength};
}

}  // namespace purrlo::monkey
