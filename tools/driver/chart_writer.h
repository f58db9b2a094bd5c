#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace purrlo::driver {

// A MIDI chart made up for a test: format 0, at 120 beats a minute, so that with the default 100
// ticks to a quarter a tick is 5 ms.
class ChartWriter {
 public:
  explicit ChartWriter(int ticksPerQuarter = 100) : ticksPerQuarter_(ticksPerQuarter) {}

  ChartWriter& Note(int key, int startTick, int lengthTicks, int velocity = 80) {
    events_.push_back({startTick + lengthTicks, 0x80, key, 0});
    events_.push_back({startTick, 0x90, key, velocity});
    return *this;
  }

  std::string Bytes() const {
    std::vector<Event> events = events_;
    // Releases first within a tick, so that a note may start where another of its key ends.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
      return a.tick != b.tick ? a.tick < b.tick : a.command < b.command;
    });
    std::string track;
    int tick = 0;
    for (const Event& event : events) {
      VariableLength(track, event.tick - tick);
      tick = event.tick;
      track += static_cast<char>(event.command);
      track += static_cast<char>(event.key);
      track += static_cast<char>(event.velocity);
    }
    track += std::string("\x00\xff\x2f\x00", 4);
    std::string file = "MThd" + BigEndian(6, 4) + BigEndian(0, 2) + BigEndian(1, 2) +
                       BigEndian(ticksPerQuarter_, 2);
    return file + "MTrk" + BigEndian(static_cast<std::uint32_t>(track.size()), 4) + track;
  }

 private:
  struct Event {
    int tick;
    int command;
    int key;
    int velocity;
  };

  static std::string BigEndian(std::uint32_t value, int bytes) {
    std::string text;
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
      text += static_cast<char>((value >> shift) & 0xff);
    }
    return text;
  }

  static void VariableLength(std::string& out, int value) {
    std::string bytes(1, static_cast<char>(value & 0x7f));
    for (value >>= 7; value > 0; value >>= 7) {
      bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7f)));
    }
    out += bytes;
  }

  int ticksPerQuarter_;
  std::vector<Event> events_;
};

}  // namespace purrlo::driver
