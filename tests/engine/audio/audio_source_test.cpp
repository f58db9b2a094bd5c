/*
 * Plays generated tones through an AudioSource and judges it by its position and by what the
 * microphone picked up. Each test changes the source, lets the engine run for a while and then
 * measures, since a change is heard only in sound made after it. Between them they cover pausing,
 * seeking, looping, filters, clicks, overlapping one-shots and recording to a file.
 */
#include "engine/audio/audio_source.h"

#include <gmock/gmock.h>

#include <cstring>

#include "engine/scene/node.h"
#include "engine/storage/files.h"
#include "support/test_engine.h"
#include "support/test_sounds.h"

namespace purrlo::test {
namespace {

using testing::Each;

// Has to equal the level that MakeTone uses when none is passed, as tones made that way are
// compared with it.
constexpr float kLevel = 0.25f;
constexpr float kClose = 0.01f;

class Source : public testing::Test {
 protected:
  // The wait moves the source on by 0.2 s as well, which tests that go on to check the position or
  // the end must count in.
  float AmplitudeSoon(double hertz) {
    engine.Wait(0.2);
    return microphone.Amplitude(hertz);
  }

  // The largest step from one sample to the next, which is what a click is.
  float LargestStep() const {
    const std::vector<Stereo>& all = microphone.All();
    float largest = 0;
    for (std::size_t i = 1; i < all.size(); ++i) {
      // Compares the left side only, which is enough for tones that are the same on both.
      largest = std::max(largest, std::abs(all[i].x - all[i - 1].x));
    }
    return largest;
  }

  TestEngine engine;
  Microphone microphone;
  AudioSource& source = AddSource();
};

TEST_F(Source, PlayedAndPausedInOneFrameItStaysSilentAtZero) {
  // No frame passes between the two calls, so not even the start of the tone may slip out.
  source.Play(MakeTone(1, 500));
  source.Pause();
  engine.Wait(0.3);
  EXPECT_EQ(source.Position(), 0);
  EXPECT_THAT(microphone.All(), Each(Stereo(0)));
}

TEST_F(Source, AtTheEndItStaysAtTheLengthUntilItIsPlayedAgain) {
  source.Play(MakeTone(0.5, 500));
  engine.Wait(0.45);
  EXPECT_TRUE(source.IsPlaying());
  engine.Wait(0.3);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.Position(), 0.5);

  // Seeking back from the end moves the position but does not start the sound: it stays silent
  // until Resume. From 0.1 there is then 0.4 s left, enough for the 0.2 s that are measured.
  source.Seek(0.1);
  EXPECT_EQ(AmplitudeSoon(500), 0);
  source.Resume();
  EXPECT_NEAR(AmplitudeSoon(500), kLevel, kClose);

  // Places outside the clip are held to its ends, 0.5 and 0.
  source.Seek(99);
  EXPECT_EQ(source.Position(), 0.5);
  source.Seek(-1);
  EXPECT_EQ(source.Position(), 0);
}

TEST_F(Source, ALoopHasNoSeamAndMayBeEndedInMidPlay) {
  // 0.4 s hold 40 whole cycles of 100 Hz, so the clip itself joins up without a jump.
  source.Play(MakeTone(0.4, 100));
  source.loops = true;
  engine.Wait(0.1);
  const double start = source.Position();
  // The seam is in the middle of what is measured, and a gap would put the halves out of phase.
  engine.Stall(1.25 - start);
  // 1.25 s is three rounds of 0.4 s and 0.05 s of the fourth.
  EXPECT_NEAR(source.Position(), 0.05, 1e-4);
  EXPECT_NEAR(microphone.Amplitude(100), kLevel, kClose);

  // Lets the current round play out instead of cutting it off.
  source.loops = false;
  EXPECT_NEAR(AmplitudeSoon(100), kLevel, kClose);
  EXPECT_NEAR(source.Position(), 0.2, 0.05);
  engine.Wait(0.3);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Source, VolumePitchAndFiltersShapeTheSound) {
  source.loops = true;
  // Both tones have whole cycles in the one second, so the loop adds no click to the measurement.
  source.Play(MakeClip(1, [](double t) { return Tone(t, 200, kLevel) + Tone(t, 4000, kLevel); }));
  source.volume = 0.5f;
  EXPECT_NEAR(AmplitudeSoon(200), kLevel / 2, kClose);
  source.volume = 1;
  source.pitch = 1.5f;
  // Pitch 1.5 turns the 200 Hz tone into 300 Hz.
  EXPECT_NEAR(AmplitudeSoon(300), kLevel, kClose);
  source.pitch = 1;

  // Two octaves beyond the cutoff a sixteenth is left.
  const struct {
    // A cutoff of 0 turns that filter off. A tone right at the cutoff keeps 0.71 of its level, as
    // both do in the third case.
    float lowPassHz, highPassHz, lowShare, highShare;
  } cases[] = {{1000, 0, 1, 0.06f}, {0, 800, 0.06f, 1}, {4000, 200, 0.71f, 0.71f}, {0, 0, 1, 1}};
  for (const auto& each : cases) {
    source.lowPassHz = each.lowPassHz;
    source.highPassHz = each.highPassHz;
    EXPECT_NEAR(AmplitudeSoon(200), kLevel * each.lowShare, kClose / 2) << each.lowPassHz;
    EXPECT_NEAR(microphone.Amplitude(4000), kLevel * each.highShare, kClose / 2) << each.lowPassHz;
  }
}

TEST_F(Source, NoChangeClicks) {
  // A low tone changes little from sample to sample: at 48,000 a second, 37 Hz at 0.9 moves by at
  // most about 0.0044. The limit of 0.02 leaves room for a quick fade but not for a jump, and the
  // lower bound shows that something was heard at all.
  source.Play(MakeTone(3, 37, 0.9f));
  const std::function<void()> changes[] = {
      [&] { source.Pause(); },        [&] { source.Resume(); },   [&] { source.Seek(1.007); },
      [&] { source.volume = 0.1f; },  [&] { source.volume = 1; }, [&] { source.highPassHz = 2000; },
      [&] { source.highPassHz = 0; }, [&] { source.Stop(); },
  };
  for (const auto& change : changes) {
    engine.Wait(0.15);
    change();
  }
  engine.Wait(0.15);
  EXPECT_THAT(LargestStep(), testing::AllOf(testing::Gt(0), testing::Lt(0.02f)));
}

TEST_F(Source, OneShotsOverlapAndEndWithStopOrWithTheNode) {
  const AudioClip low = MakeTone(2, 300);
  const AudioClip high = MakeTone(2, 700);
  source.PlayOneShot(low);
  engine.Wait(0.1);
  source.PlayOneShot(high);
  // An empty clip is accepted, and the two already sounding go on undisturbed.
  source.PlayOneShot({});
  EXPECT_NEAR(AmplitudeSoon(300), kLevel, kClose);
  EXPECT_NEAR(microphone.Amplitude(700), kLevel, kClose);

  // Ends the one-shots too, not just the clip given to Play. Only the second half of the wait is
  // checked, which leaves 0.1 s to fade out.
  source.Stop();
  engine.Wait(0.2);
  EXPECT_THAT(microphone.Last(0.1), Each(Stereo(0)));

  source.Play(low);
  source.PlayOneShot(high);
  engine.Wait(0.1);
  source.GetNode().Destroy();
  engine.Wait(0.2);
  EXPECT_THAT(microphone.Last(0.1), Each(Stereo(0)));
}

TEST_F(Source, AFloodOfOneShotsNeitherOverloadsTheOutputNorKeepsASongOut) {
  const AudioClip effect = MakeTone(2, 700);
  // Added up, 200 tones of 0.25 would come to 50 times the full scale.
  for (int i = 0; i < 200; ++i) source.PlayOneShot(effect);
  AudioSource& song = AddSource(MakeTone(1, 300));
  song.Play();
  engine.Wait(0.3);
  // The song must also survive effects that start after it.
  for (int i = 0; i < 8; ++i) source.PlayOneShot(effect);
  engine.Wait(0.2);

  EXPECT_GT(song.Position(), 0.4);
  const auto loudest = std::ranges::max(microphone.All(), {}, [](Stereo each) { return each.x; });
  // Exactly the full scale: the flood reaches the limit and does not pass it.
  EXPECT_EQ(loudest.x, 1);
}

TEST_F(Source, ARecordingHoldsWhatWasHeard) {
  // The sides differ in size and sign, so swapped or merged channels would show.
  source.Play(MakeClip(1, [](double t) { return Tone(t, 500, 1) * Stereo(0.5f, -0.25f); }));
  engine.Wait(0.2);
  // Recording starts after 0.2 s of sound, so the file should hold just the 0.1 s that follow,
  // which is what the microphone's last 0.1 s are compared with.
  engine.Record(engine.Data().Path() / "heard.wav");
  engine.Wait(0.1);

  const std::string wav = Files::Read(engine.Data().Path() / "heard.wav").value();
  constexpr std::size_t kHeaderBytes = 44;
  std::vector<glm::i16vec2> written((wav.size() - kHeaderBytes) / sizeof(glm::i16vec2));
  std::memcpy(written.data(), &wav[kHeaderBytes], wav.size() - kHeaderBytes);
  std::vector<glm::i16vec2> heard;
  // Scaled and rounded the way the file's samples have to be, because the comparison is exact.
  for (const Stereo frame : microphone.Last(0.1)) heard.emplace_back(glm::round(frame * 32767.f));
  EXPECT_TRUE(written == heard);
}

}  // namespace
}  // namespace purrlo::test
