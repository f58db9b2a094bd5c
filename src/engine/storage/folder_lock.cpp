#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <stdexcept>

namespace purrlo::engine {

FolderLock::FolderLock(const std::filesystem::path& folder)
    : folder_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  // Some network file systems cannot lock a folder at all. That is no reason not to play.
  if (flock(folder_.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error("another copy of the game is already running with the data in " +
                             folder.string());
  }
}

// Closing is not enough: a child process that is just starting still shares the descriptor.
FolderLock::~FolderLock() {
  flock(folder_.Number(), LOCK_UN);
}

}  // namespace purrlo::engine
