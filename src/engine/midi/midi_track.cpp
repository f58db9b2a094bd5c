#include "engine/midi/midi_track.h"

#include <map>
#include <queue>
#include <utility>

#include "engine/midi/byte_reader.h"

namespace purrlo::engine {
namespace {

constexpr int kStatusBit = 0x80;

// Status bytes. Those below kSystemExclusive carry a channel in their low four bits.
constexpr int kNoteOff = 0x80;
constexpr int kNoteOn = 0x90;
constexpr int kProgramChange = 0xC0;
constexpr int kChannelPressure = 0xD0;
constexpr int kSystemExclusive = 0xF0;
constexpr int kEscape = 0xF7;
constexpr int kMeta = 0xFF;

constexpr int kMetaEndOfTrack = 0x2F;
constexpr int kMetaTempo = 0x51;

class TrackReader {
 public:
  TrackReader(std::string_view chunk, TrackEvents& events) : bytes_(chunk), events_(events) {}

  void Read() {
    while (!hasEnded_ && !bytes_.IsEmpty()) {
      tick_ += bytes_.VariableLength();
      ReadEvent();
    }
  }

 private:
  void ReadEvent() {
    const int status = bytes_.Peek() & kStatusBit ? bytes_.Byte() : runningStatus_;
    if (status == kMeta) {
      ReadMeta();
    } else if (status == kSystemExclusive || status == kEscape) {
      bytes_.Take(bytes_.VariableLength());
    } else if (status >= kNoteOff && status < kSystemExclusive) {
      // The standard lets the other events cancel it, but there are writers that rely on it.
      runningStatus_ = status;
      ReadChannelMessage(status & 0xF0, status & 0x0F);
    } else {
      throw MidiError("a track holds something that is no event");
    }
  }

  void ReadMeta() {
    const int type = bytes_.Byte();
    const std::string_view data = bytes_.Take(bytes_.VariableLength());
    hasEnded_ = type == kMetaEndOfTrack;
    if (type != kMetaTempo) return;

    const std::uint32_t tempo = data.size() == 3 ? ByteReader(data).BigEndian(3) : 0;
    if (tempo == 0) throw MidiError("a tempo change is malformed");
    events_.tempoChanges.push_back({tick_, tempo});
  }

  void ReadChannelMessage(int command, int channel) {
    const int key = DataByte();
    if (command == kProgramChange || command == kChannelPressure) return;
    const int velocity = DataByte();

    if (command == kNoteOn && velocity > 0) {
      held_[{channel, key}].push(events_.notes.size());
      events_.notes.push_back({key, velocity, tick_});
    } else if (command == kNoteOn || command == kNoteOff) {
      Release(held_[{channel, key}]);
    }
  }

  // Where notes of one key overlap, the first to start is the first to end.
  void Release(std::queue<std::size_t>& notes) {
    if (notes.empty()) return;
    events_.notes[notes.front()].endTick = tick_;
    notes.pop();
  }

  int DataByte() {
    const int byte = bytes_.Byte();
    if (byte & kStatusBit) throw MidiError("an event is incomplete");
    return byte;
  }

  ByteReader bytes_;
  TrackEvents& events_;
  std::int64_t tick_ = 0;
  int runningStatus_ = 0;
  bool hasEnded_ = false;
  // By channel and key, the indices of the notes that still sound.
  std::map<std::pair<int, int>, std::queue<std::size_t>> held_;
};

}  // namespace

void ReadTrack(std::string_view chunk, TrackEvents& events) {
  TrackReader(chunk, events).Read();
}

}  // namespace purrlo::engine
