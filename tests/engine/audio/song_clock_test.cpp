#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <numeric>
#include <optional>
#include <random>

#include "engine/audio/mixer.h"
#include "support/test_engine.h"
#include "support/test_sounds.h"

namespace purrlo::test {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kAllowedError = 0.002;
constexpr int kFramesPerSecond = 60;

// A sound that tells the time, whatever its volume: left and right are the tip of a hand that goes
// round once a second.
Stereo Dial(double second) {
  return Stereo(std::cos(kTurn * second), std::sin(kTurn * second)) * 0.5f;
}

// How far the position is ahead of the time that the sample tells.
double Lead(double position, Stereo sample) {
  return std::remainder(position - std::atan2(sample.y, sample.x) / kTurn, 1.0);
}

struct Trial {
  double driftPercent;
  int clipRate;
};

class SongClock : public testing::TestWithParam<Trial> {
 protected:
  // Holds the position against the very sample that is leaving the speaker, in every frame.
  // Returns how far it has moved.
  double Listen(double seconds) {
    const double start = song.Position();
    for (int frame = 0; frame < std::lround(seconds * kFramesPerSecond); ++frame) {
      const double before = song.Position();
      engine.Step();
      EXPECT_GE(song.Position(), before);
      if (IsAudible()) worstError = std::max(worstError, std::abs(LeadNow()));
    }
    return song.Position() - start;
  }

  bool IsAudible() const { return glm::length(microphone.All().back()) > 0.01f; }
  double LeadNow() const { return Lead(song.Position(), microphone.All().back()); }

  const double deviceSpeed = 1 + GetParam().driftPercent / 100;
  double worstError = 0;
  TestEngine engine{{.audio = {.driftPercent = GetParam().driftPercent}}, kFramesPerSecond};
  Microphone microphone;
  AudioSource& song = AddSource(MakeClip(12, Dial, GetParam().clipRate));
};

TEST_P(SongClock, StaysOnTheSampleBeingHeardAcrossPauseSeekPitchAndStall) {
  song.Play();
  Listen(0.5);
  EXPECT_NEAR(Listen(1), deviceSpeed, 1e-4);

  song.Pause();
  Listen(0.1);
  EXPECT_EQ(Listen(0.5), 0);
  EXPECT_FALSE(IsAudible());
  song.Resume();
  Listen(0.3);

  song.Pause();
  Listen(0.1);
  song.Seek(0.7321);
  EXPECT_EQ(song.Position(), 0.7321);
  song.Resume();
  Listen(0.3);

  for (const float pitch : {1.2f, 0.f, 3.f, 0.5f, 1.f}) {
    song.pitch = pitch;
    Listen(0.1);
    EXPECT_NEAR(Listen(0.5), 0.5 * pitch * deviceSpeed, 1e-4) << pitch;
    EXPECT_EQ(IsAudible(), pitch > 0) << pitch;
  }

  // What the device already has of the old place is heard first.
  song.Seek(8.25);
  engine.Wait(0.07);
  Listen(0.3);

  const double beforeStall = song.Position();
  engine.Stall(2.3);
  EXPECT_NEAR(song.Position() - beforeStall, 2.3 * deviceSpeed, 1e-4);
  Listen(0.2);
  EXPECT_TRUE(IsAudible());

  EXPECT_LT(worstError, kAllowedError);
  RecordProperty("worstErrorMs", std::to_string(worstError * 1000));
}

// The pieces that the correction splices are each a little early or late, but must not lean.
TEST_P(SongClock, AllowsForThePitchCorrection) {
  constexpr double kHertz = 1000;
  constexpr double kAllowedSpliceError = 0.007;
  song.SetClip(MakeClip(
      12, [](double second) { return Dial(second) + Tone(second, kHertz, 0.3f); },
      GetParam().clipRate));

  for (const float pitch : {1.2f, 2.f, 3.f}) {
    song.pitch = pitch;
    song.pitchCorrection = 1 / pitch;
    song.Play();
    engine.Wait(0.2);

    constexpr int kFrames = 3 * kFramesPerSecond;
    const double start = song.Position();
    double meanLead = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      engine.Step();
      // Over one of its cycles the tone cancels out, and leaves the dial of half a cycle ago.
      const std::span<const Stereo> cycle = microphone.Last(1 / kHertz);
      const Stereo dial = std::accumulate(cycle.begin(), cycle.end(), Stereo(0));
      const double lead = Lead(song.Position(), dial) / pitch - 0.5 / kHertz;
      EXPECT_NEAR(lead, 0, kAllowedSpliceError) << pitch;
      meanLead += lead / kFrames;
    }
    EXPECT_NEAR(meanLead, 0, kAllowedError) << pitch;
    EXPECT_NEAR(song.Position() - start, 3 * pitch * deviceSpeed, 1e-3) << pitch;
    EXPECT_NEAR(microphone.Amplitude(kHertz), 0.3, 0.03) << pitch;
    RecordProperty(fmt::format("meanLeadMsAt{}", pitch), std::to_string(meanLead * 1000));
  }
}

INSTANTIATE_TEST_SUITE_P(OnDevices, SongClock,
                         testing::Values(Trial{2.5, 48'000}, Trial{-2.5, 44'100}),
                         [](const auto& trial) { return trial.index == 0 ? "Fast" : "Slow"; });

TEST(OutputClock, IsSmoothOnADeviceThatAsksUnevenlyAndWaitsForOneThatStops) {
  constexpr double kDeviceBlockSeconds = kBlockSeconds / 1.025;
  std::mt19937 random(1);
  std::uniform_real_distribution<double> jitter(-0.003, 0.003);
  OutputClock clock;
  std::int64_t block = 0;

  // The device starts at `start` with the next block, and plays for three seconds.
  const auto play = [&](double start) {
    const auto firstBlock = static_cast<double>(block);
    double lastError = 0;
    for (int i = 0; i * kDeviceBlockSeconds < 3; ++i) {
      clock.NoteRequest(block++, start + i * kDeviceBlockSeconds + jitter(random));
      const double heard = clock.FrameHeardAt(start + (i + 0.5) * kDeviceBlockSeconds);
      const double truth = (firstBlock + i + 0.5 - kQueuedBlocks) * kBlockFrames;
      const double error = (heard - truth) / kOutputRate;
      if (i * kDeviceBlockSeconds > 0.5) {
        ASSERT_LT(std::abs(error), kAllowedError) << i;
        ASSERT_LT(std::abs(error - lastError), 0.0005) << i;
      }
      lastError = error;
    }
  };

  play(100);
  const double allThatWasMixed = static_cast<double>(block) * kBlockFrames;
  EXPECT_EQ(clock.FrameHeardAt(104), allThatWasMixed);
  clock.NoteRequest(block++, 105);
  EXPECT_EQ(clock.FrameHeardAt(105), allThatWasMixed);
  play(105 + kDeviceBlockSeconds);
}

TEST(OutputClock, IsBackInStepSoonAfterADropoutOrAHeldUpRequest) {
  constexpr double kDeviceBlockSeconds = kBlockSeconds * 1.025;
  constexpr int kMishapBlock = 300;
  // After a dropout the device stays late. After a hold-up it asks for all that it owes at once.
  const struct {
    double dropout, holdUp;
  } mishaps[] = {{0.01, 0}, {0.03, 0}, {0.085, 0}, {0, 0.05}, {0, 0.12}};

  for (const auto [dropout, holdUp] : mishaps) {
    OutputClock clock;
    const double overAt = kMishapBlock * kDeviceBlockSeconds + dropout + holdUp;
    for (int block = 0; block < 2 * kMishapBlock; ++block) {
      const bool isAfter = block >= kMishapBlock;
      const double due = block * kDeviceBlockSeconds + (isAfter ? dropout : 0);
      const double asked = isAfter ? std::max(due, overAt) : due;
      clock.NoteRequest(block, asked);
      if (asked > due) continue;

      const double error = clock.FrameHeardAt(due) / kBlockFrames - (block - kQueuedBlocks);
      if (due < overAt + 0.15) continue;
      ASSERT_LT(std::abs(error) * kBlockSeconds, kAllowedError) << dropout << ' ' << holdUp;
    }
  }
}

TEST(Voice, WaitsInSilenceForALateDiskAndLosesNothing) {
  const auto stream = std::make_shared<Stream>(MakeClip(2, Dial).File(), 0, StreamPlan());
  const auto voice = std::make_shared<Voice>(stream, VoiceControls());
  Mixer mixer;
  mixer.Add(voice);
  AudioBlock block;
  int blocks = 0;
  const auto mix = [&](int count) {
    for (int i = 0; i < count; ++i) mixer.Mix(block, blocks++ * kBlockSeconds);
    return voice->PositionAt(blocks * kBlockFrames);
  };

  const double starved = mix(50);
  EXPECT_EQ(mix(10), starved);
  EXPECT_EQ(block.back(), Stereo(0));

  mixer.Refill();
  const double fed = mix(10);
  EXPECT_NEAR(fed - starved, 10 * kBlockSeconds, 1e-9);
  EXPECT_NEAR(Lead(fed, block.back()), 0, kAllowedError);
}

}  // namespace
}  // namespace purrlo::test
