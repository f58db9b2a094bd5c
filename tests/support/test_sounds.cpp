/*
 * Synthesises sounds for tests and measures what the engine plays. MakeClip samples a function
 * into 16-bit stereo, has the lame program encode it and loads the MP3 as a clip. Microphone
 * gathers the frames of the simulated output, and Amplitude picks one frequency out of the latest
 * of them.
 */
#include "support/test_sounds.h"

#include <fmt/core.h>

#include <complex>
#include <cstdlib>
#include <numbers>

#include "engine/audio/audio.h"
#include "engine/audio/simulated_output.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "support/temp_folder.h"

namespace purrlo::test {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

}  // namespace

std::string ReadFixture(std::string_view name) {
  return Files::Read(std::filesystem::path(PURRLO_SOURCE_DIR) / "tests/fixtures" / name).value();
}

AudioClip MakeClip(double seconds, const std::function<Stereo(double)>& wave, int rate) {
  std::vector<glm::i16vec2> frames;
  for (long i = 0; i < std::lround(seconds * rate); ++i) {
    // Full scale is 32767, so a sample of 0.25 becomes 8192. The wave has to stay within -1 and 1
    // to fit 16 bits.
    frames.emplace_back(glm::round(wave(static_cast<double>(i) / rate) * 32767.f));
  }
  const TempFolder folder;
  const std::filesystem::path raw = folder.Write(
      "sound.raw", {reinterpret_cast<const char*>(frames.data()), std::span(frames).size_bytes()});
  const std::filesystem::path mp3 = folder.Path() / "sound.mp3";
  // lame takes its rates in kHz, so 44100 is passed as 44.1. Asking for the same rate again with
  // --resample keeps it from picking another for the MP3.
  const std::string encode =
      fmt::format("lame -r -s {0} --resample {0} -b 320 '{1}' '{2}' 2>/dev/null", rate / 1000.0,
                  raw.string(), mp3.string());
  if (std::system(encode.c_str()) != 0) throw std::runtime_error(encode + " failed");
  return AudioClip::FromFile(mp3);
}

AudioClip MakeTone(double seconds, double hertz, float amplitude) {
  return MakeClip(seconds, [=](double second) { return Tone(second, hertz, amplitude); });
}

Stereo Tone(double second, double hertz, float amplitude) {
  return Stereo(amplitude * static_cast<float>(std::sin(kTurn * hertz * second)));
}

AudioSource& AddSource(AudioClip clip) {
  return Scenes::Current().AddChild("Source").Add<AudioSource>(std::move(clip));
}

Microphone::Microphone() {
  Audio::Simulated().OnPlayed.Listen(listening_, [this](std::span<const Stereo> frames) {
    frames_.insert(frames_.end(), frames.begin(), frames.end());
  });
}

// Gives all there is when less has been played. The span points into `frames_`, so it is good only
// until more frames arrive.
std::span<const Stereo> Microphone::Last(double seconds) const {
  return std::span(frames_).last(
      std::min<std::size_t>(std::lround(seconds * kOutputRate), frames_.size()));
}

// Sums the frames against a unit vector turning at `hertz`, so other frequencies largely cancel
// out. A sine of amplitude 0.25 over N frames sums to about 0.25 * N / 2, which the factor 2 / N
// brings back to 0.25.
float Microphone::Amplitude(double hertz, int channel) const {
  const std::span<const Stereo> frames = Last(0.1);
  std::complex<double> sum;
  for (int i = 0; i < std::ssize(frames); ++i) {
    sum += std::polar(1.0, kTurn * hertz * i / kOutputRate) * double{frames[i][channel]};
  }
  return static_cast<float>(2 * std::abs(sum) / frames.size());
}

}  // namespace purrlo::test
