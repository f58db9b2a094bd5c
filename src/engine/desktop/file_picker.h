#pragma once

#include <filesystem>
#include <functional>

#include "engine/base/lifetime.h"

namespace purrlo::engine {

enum class FileType { Midi, Mp3 };

struct FilePick {
  enum class Outcome { Picked, Cancelled, NoPicker };

  Outcome outcome = Outcome::Cancelled;
  // Empty unless one was picked.
  std::filesystem::path file;

  bool operator==(const FilePick&) const = default;
};

// The system's own dialog for choosing a file: zenity's or kdialog's. The game runs on behind it.
class FilePicker {
 public:
  using Callback = std::function<void(const FilePick&)>;

  // Calls back once, in a later frame. If `owner` ends first, the dialog closes and nobody is
  // called. While one dialog is open, a second is cancelled.
  static void Open(Lifetime owner, FileType type, Callback done);

  // For the driver and the tests: the next Open ends in this, with no dialog. Left alone, a device
  // without a desktop has no picker.
  static void AnswerNextWith(FilePick pick);
};

}  // namespace purrlo::engine
