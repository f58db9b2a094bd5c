#include "engine/audio/mp3_file.h"

#include <mpg123.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/audio/mp3_handle.h"

namespace purrlo::engine {
namespace {

constexpr int kHeaderBytes = 4;
constexpr int kTagHeaderBytes = 10;
constexpr int kMostPaddingBytes = 4096;
constexpr std::string_view kTagMarks[] = {"TAG", "ID3", "APETAGEX", "LYRICSBEGIN"};

// Packets that follow one another without a gap. The format calls them frames, as we do samples.
struct Run {
  std::int64_t packets = 0;
  std::int64_t endOffset = 0;
};

bool NextPacket(const Mp3Handle& handle) {
  const int result = mpg123_framebyframe_next(handle);
  return result == MPG123_OK || result == MPG123_NEW_FORMAT;
}

// Begins with the packet that the handle stands on.
Run WalkPackets(const Mp3Handle& handle, long rate) {
  Run run{.packets = mpg123_tellframe(handle), .endOffset = mpg123_framepos(handle)};
  do {
    mpg123_frameinfo packet{};
    mpg123_info(handle, &packet);
    if (packet.rate != rate || mpg123_framepos(handle) != run.endOffset) break;

    std::size_t bodyBytes = 0;
    mpg123_framedata(handle, nullptr, nullptr, &bodyBytes);
    run.endOffset += kHeaderBytes + static_cast<std::int64_t>(bodyBytes);
    ++run.packets;
  } while (NextPacket(handle));
  return run;
}

// After the last packet there may be some zeros, and then the end of the file or a tag.
bool IsCleanEnd(const ByteSource& bytes, std::int64_t offset) {
  std::array<char, kMostPaddingBytes> buffer;
  const std::size_t count = bytes.Read(offset, buffer);
  std::string_view rest(buffer.data(), count);
  rest.remove_prefix(std::min(rest.find_first_not_of('\0'), count));
  if (rest.empty()) return offset + static_cast<std::int64_t>(count) == bytes.Size();
  return std::ranges::any_of(kTagMarks, [rest](auto mark) { return rest.starts_with(mark); });
}

// Where the sound should begin: after the ID3 tag, whose size is written seven bits to the byte.
std::int64_t EndOfLeadingTag(const ByteSource& bytes) {
  std::array<char, kTagHeaderBytes> header{};
  bytes.Read(0, header);
  if (std::string_view(header.data(), 3) != "ID3") return 0;
  std::int64_t size = 0;
  for (const char byte : std::span(header).last(4)) size = size << 7 | (byte & 0x7F);
  return kTagHeaderBytes + size;
}

Mp3File::SeekIndex IndexOf(const Mp3Handle& handle) {
  off_t* offsets = nullptr;
  off_t step = 1;
  std::size_t count = 0;
  mpg123_index(handle, &offsets, &step, &count);
  return {{offsets, offsets + count}, step};
}

}  // namespace

// A player would skip over damage. Here that would put the rest of the song off its chart.
void Mp3File::Survey() {
  const Mp3Handle handle(bytes_);
  long rate = 0;
  if (mpg123_getformat2(handle, &rate, nullptr, nullptr, 0) != MPG123_OK) {
    throw AudioError("this is not an MP3 file");
  }

  if (mpg123_framepos(handle) > EndOfLeadingTag(bytes_) + kMostPaddingBytes) {
    throw AudioError("the beginning of the MP3 file is damaged");
  }

  // Most encoders say at the start how many packets follow, and how much of them is not padding.
  const std::int64_t promisedPackets = mpg123_framelength(handle);
  const std::int64_t promisedFrames = mpg123_length(handle);
  const bool hasPromise = promisedFrames > 0;
  const int packetFrames = mpg123_spf(handle);

  const Run run = WalkPackets(handle, rate);
  const std::int64_t missing = hasPromise ? promisedPackets - run.packets : 0;
  // Some count the packet that holds the promise, and so promise one too many.
  const bool isWhole =
      (hasPromise && missing <= 0) || (missing <= 1 && IsCleanEnd(bytes_, run.endOffset));
  rate_ = static_cast<int>(rate);
  frames_ = hasPromise ? promisedFrames : run.packets * packetFrames;
  if (!isWhole || frames_ <= 0) throw AudioError("the MP3 file is cut short or damaged");
  index_ = IndexOf(handle);
}

}  // namespace purrlo::engine
