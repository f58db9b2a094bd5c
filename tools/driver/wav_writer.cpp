/*
 * Keeps a WAV file complete while it grows: the header goes out first with a data size of zero,
 * and each Append adds samples at the end and then rewrites the header with the new size.
 */
#include "driver/wav_writer.h"

#include <cmath>
#include <string>

#include "driver/simulation.h"

namespace purrlo::driver {
namespace {

constexpr int kChannels = 2;
constexpr int kSampleBits = 16;
constexpr int kFrameBytes = kChannels * kSampleBits / 8;
constexpr float kFullScale = 32767;
constexpr int kPcm = 1;

std::string LittleEndian(std::uint32_t number, int byteCount) {
  std::string bytes;
  // Lowest byte first: 0x1234 in two bytes gives 0x34, 0x12.
  for (int i = 0; i < byteCount; ++i) bytes += static_cast<char>(number >> 8 * i);
  return bytes;
}

std::string Sample(float value) {
  // A negative sample wraps to unsigned, and its low two bytes are its two's complement: -1
  // becomes -32767, written as 01 80.
  return LittleEndian(std::lround(value * kFullScale), kSampleBits / 8);
}

}  // namespace

WavWriter::WavWriter(const std::filesystem::path& file) : file_(file, std::ios::binary) {
  WriteHeader();
  if (!file_) throw Refusal("cannot write " + file.string());
}

void WavWriter::Append(std::span<const Stereo> frames) {
  // WriteHeader leaves the position just behind the header, where new samples would overwrite old
  // ones.
  file_.seekp(0, std::ios::end);
  for (const Stereo frame : frames) file_ << Sample(frame.x) << Sample(frame.y);
  dataBytes_ += frames.size() * kFrameBytes;
  WriteHeader();
}

void WavWriter::WriteHeader() {
  const std::string format = LittleEndian(kPcm, 2) + LittleEndian(kChannels, 2) +
                             LittleEndian(kOutputRate, 4) +
                             LittleEndian(kOutputRate * kFrameBytes, 4) +
                             LittleEndian(kFrameBytes, 2) + LittleEndian(kSampleBits, 2);
  const std::string chunks =
      "WAVEfmt " + LittleEndian(format.size(), 4) + format + "data" + LittleEndian(dataBytes_, 4);
  file_.seekp(0);
  // The size leaves out its own field and the tag before it: 36 bytes of chunks plus the data, so
  // 436 for 100 frames.
  file_ << "RIFF" << LittleEndian(chunks.size() + dataBytes_, 4) << chunks << std::flush;
}

}  // namespace purrlo::driver
