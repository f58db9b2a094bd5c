/*
 * Asks the player for a file through zenity or kdialog, run as a child process that is polled once
 * a frame. Open first settles what needs no dialog: a prepared answer, a device without a desktop,
 * or a dialog that is already open. Otherwise it starts AskPlayer, which tries the programs in
 * turn and has AnswerOf turn exit code and output into a FilePick. The shared state holds the
 * prepared answer and the lifetime by which a second Open notices the first.
 */
#include "engine/desktop/file_picker.h"

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/desktop/child_process.h"
#include "engine/scene/next_frame.h"
#include "engine/scene/routine.h"
#include "engine/system/device.h"

namespace purrlo::engine {
namespace {

using Command = std::vector<std::string>;
using Outcome = FilePick::Outcome;

// Of both programs.
constexpr int kCancelledExitCode = 1;

struct Filter {
  std::string_view name;
  std::string_view patterns;
};

struct State {
  std::optional<FilePick> nextAnswer;
  Lifetime openDialog;
};
PerRun<State> state;

Filter FilterFor(FileType type) {
  return type == FileType::Midi ? Filter{"MIDI", "*.mid *.midi *.MID *.MIDI"}
                                : Filter{"MP3", "*.mp3 *.MP3"};
}

// An unset variable gives a null pointer, which a string_view must not be built from.
std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The one that looks at home on this desktop comes first.
std::vector<Command> Dialogs(Filter filter) {
  // No shell splits these, so spaces and bars stay inside one argument: for Mp3 it reads
  // "--file-filter=MP3 | *.mp3 *.MP3".
  const Command zenity{"zenity", "--file-selection",
                       fmt::format("--file-filter={} | {}", filter.name, filter.patterns)};
  const Command kdialog{"kdialog", "--getopenfilename", fmt::format("{}/", Environment("HOME")),
                        fmt::format("{} ({})", filter.name, filter.patterns)};
  // The variable may hold a list such as "ubuntu:GNOME", hence a search and not a comparison.
  if (Environment("XDG_CURRENT_DESKTOP").find("KDE") != std::string_view::npos) {
    return {kdialog, zenity};
  }
  return {zenity, kdialog};
}

FilePick AnswerOf(const ChildProcess& dialog) {
  // One that the player has closed by force must not be followed by the other.
  const int signal = dialog.ExitCode() - ChildProcess::kKilledBySignal;
  // Code 137 gives 137 - 128 = 9, which is SIGKILL, and 143 gives 15, SIGTERM.
  if (signal == SIGKILL || signal == SIGTERM) return {Outcome::Cancelled};
  if (dialog.ExitCode() == kCancelledExitCode) return {Outcome::Cancelled};
  // This includes kNotStarted, and it makes AskPlayer go on to the next program.
  if (dialog.ExitCode() != 0) return {Outcome::NoPicker};
  std::string file = dialog.Output();
  if (file.ends_with('\n')) file.pop_back();
  return {file.empty() ? Outcome::Cancelled : Outcome::Picked, file};
}

Routine AskPlayer(FileType type, FilePicker::Callback done) {
  FilePick pick;
  const std::vector<Command> commands = Dialogs(FilterFor(type));
  for (const Command& command : commands) {
    // Declared before the dialog, so it outlasts the child process and openDialog stays alive for
    // as long as that exists.
    const Scope whileOpen;
    state->openDialog = whileOpen;
    ChildProcess dialog(command, ChildProcess::Role::Asked);
    do {
      // Waiting before the first check keeps the callback out of Open's own frame, even when the
      // program cannot start.
      co_await NextFrame();
    } while (dialog.IsRunning());

    pick = AnswerOf(dialog);
    if (pick.outcome != Outcome::NoPicker) break;
    Log::Info("No file picker from {} (code {})", command.front(), dialog.ExitCode());
  }
  // The scope of the last dialog has ended here, so the callback may call Open again without being
  // cancelled.
  done(pick);
}

}  // namespace

void FilePicker::Open(Lifetime owner, FileType type, Callback done) {
  // Taken out at once, so that it serves a single Open, and ahead of the device check, so that it
  // works without a desktop too.
  std::optional<FilePick> answer = std::exchange(state->nextAnswer, std::nullopt);
  if (!answer && !Device::Current().hasDesktop) answer = FilePick{Outcome::NoPicker};
  if (!answer && state->openDialog.IsAlive()) answer = FilePick{Outcome::Cancelled};
  if (answer) {
    CallNextFrame(owner, [done = std::move(done), pick = *answer] { done(pick); });
  } else {
    Routines::Start(owner, AskPlayer(type, std::move(done)));
  }
}

void FilePicker::AnswerNextWith(FilePick pick) {
  state->nextAnswer = std::move(pick);
}

}  // namespace purrlo::engine
