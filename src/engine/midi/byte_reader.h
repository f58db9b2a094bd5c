#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace purrlo::engine {

// A fault in the file, on its way out to MidiFile::error.
class MidiError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Takes the numbers of a MIDI file off the front of its bytes. Throws MidiError when they run out.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : left_(bytes) {}

  bool IsEmpty() const { return left_.empty(); }

  std::string_view Take(std::size_t count) {
    if (count > left_.size()) throw MidiError("the file is cut short");
    const std::string_view taken = left_.substr(0, count);
    left_.remove_prefix(count);
    return taken;
  }

  int Byte() { return static_cast<unsigned char>(Take(1).front()); }
  int Peek() const { return ByteReader(*this).Byte(); }

  std::uint32_t BigEndian(int byteCount) {
    std::uint32_t number = 0;
    for (int i = 0; i < byteCount; ++i) number = number << 8 | Byte();
    return number;
  }

  // Seven bits a byte; the eighth says that another byte follows.
  std::uint32_t VariableLength() {
    constexpr int kMostBytes = 4;
    std::uint32_t number = 0;
    for (int i = 0; i < kMostBytes; ++i) {
      const int byte = Byte();
      number = number << 7 | (byte & 0x7F);
      if (byte < 0x80) return number;
    }
    throw MidiError("a number is longer than four bytes");
  }

 private:
  std::string_view left_;
};

}  // namespace purrlo::engine
