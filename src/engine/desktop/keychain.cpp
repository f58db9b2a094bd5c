/*
 * Stores the text of each key in a file of its own under Keychain/, whose name FileOf derives from
 * the key.
 */
#include "engine/desktop/keychain.h"

#include "engine/base/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace purrlo::engine {
namespace {

constexpr std::string_view kPlainLetters = "abcdefghijklmnopqrstuvwxyz0123456789_-";

// Any key makes a file name of its own, and none leads out of the folder.
std::filesystem::path FileOf(std::string_view key) {
  std::string name = "Keychain/";
  for (const unsigned char letter : key) {
    const bool isPlain = kPlainLetters.find(letter) != std::string_view::npos;
    // "A/b" becomes "%41%2Fb". Capitals are escaped too, so that keys differing in case stay apart
    // on a file system that ignores it, and "%" itself turns into "%25", so an escaped name cannot
    // match a plain one.
    name += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
  }
  return DataFolder::Path(name + ".txt");
}

void LogIfFailed(std::string_view key, std::error_code error) {
  if (error) Log::Error("Cannot change \"{}\" in the keychain: {}", key, error.message());
}

}  // namespace

std::string Keychain::Get(std::string_view key) {
  // A failed read looks the same as a stored empty text.
  return Files::Read(FileOf(key)).value_or("");
}

void Keychain::Set(std::string_view key, std::string_view value) {
  LogIfFailed(key, Files::Write(FileOf(key), value));
}

void Keychain::Delete(std::string_view key) {
  LogIfFailed(key, Files::Remove(FileOf(key)));
}

}  // namespace purrlo::engine
