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

void WriteNote() {
  constexpr std::string_view kLead = "\nThe monkey died in: ";
  ssize_t ignored = write(STDERR_FILENO, kLead.data(), kLead.size());
  ignored = write(STDERR_FILENO, note.data(), noteLength);
  ignored = write(STDERR_FILENO, "\n", 1);
  static_cast<void>(ignored);
}

void OnSignal(int signal) {
  WriteNote();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace
}  // namespace purrlo::monkey

// Called by the sanitizers once their report is written.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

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
