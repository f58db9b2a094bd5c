#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/simulated_output.h"
#include "engine/base/namespace.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"

namespace purrlo {
namespace {

// Ten minutes at the highest bit rate there is, 24 MB. Opening reads no sound, so silence will do.
class LongSong {
 public:
  LongSong() {
    const std::string encode =
        "head -c $((600 * 48000 * 4)) /dev/zero | lame -r -s 48 -q 9 -b 320 2>/dev/null - " +
        file.string();
    if (std::system(encode.c_str()) != 0) throw std::runtime_error(encode + " failed");
  }
  ~LongSong() { std::filesystem::remove(file); }

  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / fmt::format("purrlo-long-song-{}.mp3", getpid());
};

// Checked from end to end, and ready to play from its last minute. The target is 20 milliseconds.
void OpenTenMinuteMp3(benchmark::State& state) {
  static const LongSong song;
  for ([[maybe_unused]] auto round : state) {
    const AudioClip clip = AudioClip::FromFile(song.file);
    const Stream stream(clip.File(), 540, {});
    state.counters["seconds"] = clip.Length();
  }
}
BENCHMARK(OpenTenMinuteMp3)->Unit(benchmark::kMillisecond);

// What a sound effect costs the frame that starts it.
void StartOneShot(benchmark::State& state) {
  Engine engine({});
  auto& source = Scenes::Current().AddChild("Effects").Add<AudioSource>();
  const AudioClip clip = AudioClip::Packaged("audio/sfx/pickup.mp3");
  for ([[maybe_unused]] auto round : state) {
    source.PlayOneShot(clip);
    state.PauseTiming();
    source.Stop();
    Audio::Simulated().Advance(0.02);
    engine.Step(0.02);
    state.ResumeTiming();
  }
}
BENCHMARK(StartOneShot)->Unit(benchmark::kMicrosecond);

// Decoding, stretching and mixing together. In the game none of it is on the main thread.
void PlayOneSecond(benchmark::State& state) {
  Engine engine({});
  auto& song = Scenes::Current().AddChild("Song").Add<AudioSource>();
  song.loops = true;
  song.pitch = static_cast<float>(state.range(0));
  song.pitchCorrection = 1 / song.pitch;
  song.Play(AudioClip::Packaged("audio/songs/can_can.mp3"));
  engine.Step(0);
  for ([[maybe_unused]] auto round : state) Audio::Simulated().Advance(1);
}
BENCHMARK(PlayOneSecond)->ArgName("pitch")->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace purrlo
