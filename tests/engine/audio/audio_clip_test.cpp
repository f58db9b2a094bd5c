/*
 * Opens MP3 fixtures as AudioClips, from memory and from files, and checks that sound ones play in
 * tune and seek exactly while cut or damaged ones are refused. A refused clip converts to false
 * and carries an error text, and Opens checks that the two agree. A missing packaged asset throws
 * instead. Sound is judged by the amplitude that a microphone measures at a given frequency on
 * each side.
 */
#include "engine/audio/audio_clip.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/audio/mp3_decoder.h"
#include "engine/system/resources.h"
#include "support/test_engine.h"
#include "support/test_sounds.h"

namespace purrlo::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Tones of 440 Hz at half the full scale. The stereo one has 660 Hz on the right.
const char* const kTagged = "mp3/stereo_44100_tagged.mp3";
const char* const kChecksummed = "mp3/mono_22050_crc.mp3";
// The size of the file's last packet, used to find the one cut that is still accepted.
constexpr std::size_t kChecksummedPacketBytes = 209;
// Its encoder wrote no length into it.
const char* const kBare = "mp3/mono_8000_bare.mp3";
// A cut at a multiple of this falls between two packets.
constexpr std::size_t kBarePacketBytes = 144;

// Also fails the test if a clip is usable and has an error, or is neither.
bool Opens(std::string bytes) {
  const AudioClip clip = AudioClip::FromBytes("test", std::move(bytes));
  EXPECT_EQ(clip.Error().empty(), static_cast<bool>(clip));
  return static_cast<bool>(clip);
}

TEST(AudioClip, AnyRateMonoOrStereoPlaysInTuneFromMemoryOrFromADeletedFile) {
  const struct {
    const char* name;
    double seconds, rightHertz;
  } cases[] = {{kTagged, 0.25, 660}, {kChecksummed, 0.25, 440}, {kBare, 0.648, 440}};

  TestEngine engine;
  Microphone microphone;
  AudioSource& source = AddSource();
  for (const auto& each : cases) {
    const std::filesystem::path file = engine.Data().Write("tone.mp3", ReadFixture(each.name));
    const AudioClip clips[] = {AudioClip::FromFile(file),
                               AudioClip::FromBytes("tone", ReadFixture(each.name))};
    // Removed before anything is played, so the clip made from the file cannot go back to its
    // path.
    std::filesystem::remove(file);
    for (const AudioClip& clip : clips) {
      EXPECT_EQ(clip.Name(), "tone");
      EXPECT_NEAR(clip.Length(), each.seconds, 1e-4) << each.name;
      source.Play(clip);
      // Keeps the 0.2 s that follow inside the tone: for a length of 0.25 s it plays from 0.005 to
      // 0.205.
      source.Seek(each.seconds / 2 - 0.12);
      engine.Wait(0.2);
      EXPECT_NEAR(microphone.Amplitude(440, 0), 0.5, 0.04) << each.name;
      EXPECT_NEAR(microphone.Amplitude(each.rightHertz, 1), 0.5, 0.04) << each.name;
    }
  }
}

TEST(AudioClip, ASeekFarIntoASongFindsTheVeryFrame) {
  const TestEngine engine;
  const std::shared_ptr<const Mp3File> song = AudioClip::Packaged("audio/songs/can_can.mp3").File();
  constexpr int kBlocks = 4001;
  AudioBlock wanted;
  Mp3Decoder inOrder(song);
  // Reads one block more than kBlocks, so what remains in `wanted` is the block that starts at
  // frame kBlocks * kBlockFrames, where the seek below goes.
  for (int i = 0; i <= kBlocks; ++i) inOrder.Read(wanted);

  AudioBlock found;
  Mp3Decoder seeking(song);
  seeking.Seek(kBlocks * kBlockFrames);
  seeking.Read(found);
  // In a silent passage any two places would match, and the comparison would prove nothing.
  ASSERT_NE(wanted.front(), Stereo(0));
  for (int i = 0; i < kBlockFrames; ++i) ASSERT_LT(glm::distance(found[i], wanted[i]), 1e-5) << i;
}

TEST(AudioClip, AFileCutAnywhereIsRefused) {
  const std::string whole = ReadFixture(kChecksummed);
  // Short of exactly one packet, it looks like the work of an encoder that counts one too many.
  const std::size_t lastPacket = whole.size() - kChecksummedPacketBytes;
  // Starts at 0, so an empty file is refused too.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_EQ(Opens(whole.substr(0, size)), size == lastPacket) << size;
  }
  // With no length to go by, a cut between two packets leaves a sound that is whole but shorter.
  const std::string bare = ReadFixture(kBare);
  for (std::size_t size = 1; size < bare.size(); ++size) {
    if (size % kBarePacketBytes == 0) continue;
    EXPECT_FALSE(Opens(bare.substr(0, size))) << size;
  }
}

TEST(AudioClip, DamageIsRefusedButTagsAndPaddingAreNot) {
  const TestEngine engine;
  for (const char* name : {kTagged, kBare}) {
    const std::string whole = ReadFixture(name);
    const std::size_t middle = whole.size() * 2 / 3;
    // Overwriting keeps the size and the place of all that follows. The erasure below shifts the
    // rest by 7 bytes instead.
    EXPECT_FALSE(Opens(std::string(whole).replace(middle, 300, 300, '\0'))) << name;
    EXPECT_FALSE(Opens(std::string(whole).erase(middle, 7))) << name;
    EXPECT_TRUE(Opens(whole + "APETAGEX" + std::string(500, '\xFF'))) << name;
    EXPECT_TRUE(Opens(whole + std::string(500, '\0'))) << name;
    // Three letters and 125 more bytes make the 128 of an ID3v1 tag.
    EXPECT_TRUE(Opens(whole + "TAG" + std::string(125, ' '))) << name;
  }
  const std::string song = Resources::Read("audio/songs/can_can.mp3");
  EXPECT_FALSE(Opens(std::string(song).replace(0, 20'000, 20'000, '\0')));
  // The last four header bytes hold the size with seven bits each, so the 2 in the second of them
  // means 2 * 128 * 128 = 32768 bytes. The explicit 10 keeps the zero bytes, at which a plain
  // literal would end.
  const std::string coverOf32KiB =
      std::string("ID3\3\0\0\0\2\0\0", 10) + std::string(1 << 15, '\0');
  EXPECT_TRUE(Opens(coverOf32KiB + ReadFixture(kBare)));
  EXPECT_FALSE(Opens("<html><body>Not found</body></html>"));
}

TEST(AudioClip, WhatIsNoFileIsRefusedAtOnceAndAMissingAssetIsNamed) {
  const TestEngine engine;
  const std::filesystem::path& folder = engine.Data().Path();
  // Opening a pipe for reading normally blocks until a writer comes, and here none does, so a
  // plain open would hang the test.
  ASSERT_EQ(mkfifo((folder / "pipe.mp3").c_str(), 0600), 0);
  for (const char* name : {"missing.mp3", "pipe.mp3", "."}) {
    EXPECT_NE(AudioClip::FromFile(folder / name).Error(), "") << name;
  }
  EXPECT_THAT([] { AudioClip::Packaged("audio/bark.mp3"); },
              ThrowsMessage<AssetError>(HasSubstr("bark.mp3")));
}

}  // namespace
}  // namespace purrlo::test
