/*
 * Runs the engine with real audio output, on SDL drivers that need no sound card, and checks that
 * a song keeps advancing with a device, without one, and across the arrival of one. The driver is
 * picked through the environment, which has to be set before the Engine is built. The tests then
 * poll until a position is reached, stepping the engine where the main thread is meant to take
 * part.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/storage/files.h"
#include "support/test_engine.h"
#include "support/test_sounds.h"

// With the real threads and the real clock. These wait for what must happen, and time nothing.
namespace purrlo::test {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::HasSubstr;

EngineSetup WithDriver(const char* driver) {
  setenv("SDL_AUDIODRIVER", driver, 1);
  return {.audio = {.output = AudioSetup::Output::Real}};
}

bool WaitUntil(const std::function<bool()>& isReached) {
  // The limit only ends a hang as a failure. It is no measure of speed.
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!isReached()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(3ms);
  }
  return true;
}

// Steps the engine on each poll, and requires that no step takes the position backwards.
bool PlayTo(double seconds, Engine& engine, const AudioSource& song) {
  return WaitUntil([&] {
    const double before = song.Position();
    engine.Step(0.003);
    EXPECT_GE(song.Position(), before);
    return song.Position() >= seconds;
  });
}

// Queues the event that SDL sends for a new device, so the engine learns of it only once it
// handles events.
void AnnounceDevice() {
  SDL_Event event{.adevice = {.type = SDL_AUDIODEVICEADDED}};
  SDL_PushEvent(&event);
}

float LoudestSample(const std::string& floats) {
  // Rounds down to whole samples, so an incomplete one at the end of the file is dropped.
  std::vector<float> samples(floats.size() / sizeof(float));
  std::memcpy(samples.data(), floats.data(), std::span(samples).size_bytes());
  return samples.empty() ? 0 : std::ranges::max(samples);
}

TEST(RealOutput, WithADeviceOrWithoutTheSongPlaysOnWhileTheMainThreadStalls) {
  for (const char* driver : {"dummy", "none"}) {
    Engine engine(WithDriver(driver));
    AudioSource& song = AddSource(MakeTone(3, 440));
    song.Play();
    engine.Step(0);

    // Further than what is decoded ahead.
    constexpr double kAllThatIsMixed = 1e12;
    // No step is taken during this wait, so only other threads can bring the position on.
    ASSERT_TRUE(WaitUntil([&] { return song.PositionAt(kAllThatIsMixed) > 1.5; })) << driver;
    engine.Step(1.5);
    EXPECT_GT(song.Position(), 1) << driver;
  }
}

TEST(RealOutput, SilenceIsMentionedOnceAndADeviceThatAppearsTakesOverTheSong) {
  // This driver's device is a file, which cannot be opened until its folder is there.
  const Surroundings surroundings;
  const std::filesystem::path speaker = surroundings.Data().Path() / "plug" / "speaker";
  setenv("SDL_DISKAUDIOFILE", speaker.c_str(), 1);
  Engine engine(WithDriver("disk"));
  AudioSource& song = AddSource(MakeTone(0.5, 440, 0.25f));
  int notices = 0;
  Audio::OnDeviceChanged.Listen(song, [&] { ++notices; });

  song.Play();
  // The folder is still missing, so this announcement leads to no usable device: the song goes on
  // in silence and no change is reported.
  AnnounceDevice();
  ASSERT_TRUE(PlayTo(0.1, engine, song));
  EXPECT_EQ(notices, 0);

  std::filesystem::create_directory(speaker.parent_path());
  AnnounceDevice();
  song.Play();
  ASSERT_TRUE(PlayTo(0.2, engine, song));
  // Announces a further device while the song already has one, which must neither interrupt it nor
  // raise a second notice.
  AnnounceDevice();
  ASSERT_TRUE(PlayTo(0.5, engine, song));
  EXPECT_EQ(notices, 1) << "the last device was not ours";
  // The tone's own level in the file shows that the song itself reached the new device.
  EXPECT_NEAR(LoudestSample(Files::Read(speaker).value()), 0.25, 0.02);
  EXPECT_THAT(surroundings.LogLines(), Contains(HasSubstr("no audio device")).Times(1));
}

}  // namespace
}  // namespace purrlo::test
