#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>

namespace purrlo::engine {

// Why a sound cannot be opened, on its way out to AudioClip::Error.
class AudioError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The bytes of a file or of a string, for any number of threads to read at once. The file is held
// open, so it may be deleted or replaced meanwhile.
class ByteSource {
 public:
  // Throws AudioError.
  explicit ByteSource(const std::filesystem::path& file);
  explicit ByteSource(std::string bytes);
  ~ByteSource();
  ByteSource(const ByteSource&) = delete;
  ByteSource& operator=(const ByteSource&) = delete;

  std::int64_t Size() const { return size_; }
  // Returns how many it has read: fewer than asked for at the end, and none after a failure.
  std::size_t Read(std::int64_t offset, std::span<char> into) const;

 private:
  std::string bytes_;
  int descriptor_ = -1;
  std::int64_t size_ = 0;
};

}  // namespace purrlo::engine
