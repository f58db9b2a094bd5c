/*
 * Feeds the MIDI reader hand-written files and checks the notes or the error that comes back.
 * Files are spelled as hex text, which the helpers turn into bytes and wrap in chunks, so a test
 * need only give the events of its track. Unless a test sets another division, times follow from 5
 * ms to a tick.
 */
#include "engine/midi/midi_file.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sstream>

#include "support/temp_folder.h"
#include "support/test_sounds.h"

// The programs' tests hold the reader against midicsv. These are what that cannot be asked.
namespace purrlo::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Reads hex numbers parted by any run of blanks, so extra spaces may group events. Reading stops
// at the first thing that is not hex.
std::string Bytes(const std::string& hex) {
  std::string bytes;
  std::istringstream numbers(hex);
  for (int byte = 0; numbers >> std::hex >> byte;) bytes += static_cast<char>(byte);
  return bytes;
}

// Only the last of the four length bytes is filled in, so the contents must stay under 256 bytes.
std::string Chunk(const std::string& type, const std::string& hex) {
  return type + Bytes("0 0 0") + static_cast<char>(Bytes(hex).size()) + Bytes(hex);
}

// Of format 0, with 100 ticks to a quarter unless told otherwise, which makes a tick 5 ms.
std::string File(const std::string& track, const std::string& division = "0 64") {
  return Chunk("MThd", "0 0  0 1 " + division) + Chunk("MTrk", track);
}

std::vector<MidiNote> NotesOf(std::string_view file) {
  return MidiFile::FromBytes(file).notes;
}

// Compares the key, start and duration, and lets the other fields be anything.
auto IsNote(int key, double startMs, int durationMs) {
  using testing::_;
  return FieldsAre(key, _, DoubleNear(startMs, 1e-9), durationMs, _, _);
}

TEST(Midi, OverlappingNotesEndInTheOrderTheyBeganAndUnpairedEventsAreLeftOut) {
  // On the first channel, notes begin at ticks 0 and 10 and releases come at 30 and 50. The first
  // to begin ends first, giving 150 ms and 200 ms. The other channel's note runs from tick 10 to
  // 20, or 50 ms. Left-out status bytes repeat the one before, and a strike of velocity 0 is a
  // release.
  const std::string track =
      "0 80 3C 0  "                         // released, but never struck
      "0 90 3C 40  A 3C 40  0 91 3C 40  "   // twice on one channel and once on another
      "A 81 3C 0  A 80 3C 0  14 90 3C 0  "  // and their ends
      "0 3D 40  0 FF 2F 0  A 80 3D 0";      // released only after the end of the track
  EXPECT_THAT(NotesOf(File(track)),
              ElementsAre(IsNote(60, 0, 150), IsNote(60, 50, 200), IsNote(60, 50, 50)));
}

TEST(Midi, WhatOtherWritersAddIsSteppedOver) {
  // The header is two bytes too long, and the unknown chunk holds what looks like a note. The last
  // event has no status byte of its own and must still find 90 after the text and the system
  // message.
  const std::string file = Chunk("MThd", "0 1  0 1  0 64  AB CD") + Chunk("XFIH", "90 3C 40") +
                           Chunk("MTrk", "0 90 3C 40  0 FF 1 2 68 69  0 F0 1 F7  A 3C 0") + "\n";
  EXPECT_THAT(NotesOf(file), ElementsAre(IsNote(60, 0, 50)));
}

TEST(Midi, TimecodeIgnoresTheTempo) {
  // That makes 1000 ticks a second, so 64 and 32 in hex are 100 ms and 50 ms whatever the tempo
  // event says.
  const std::string at25FramesOf40Ticks = "E7 28";
  EXPECT_THAT(NotesOf(File("0 FF 51 3 1 0 0  64 90 3C 40  32 3C 0", at25FramesOf40Ticks)),
              ElementsAre(IsNote(60, 100, 50)));
}

TEST(Midi, ALengthReachesItsClassOnTheTickAndHalfAnOddQuarterRoundsDown) {
  using enum NoteLength;
  const std::pair<int, NoteLength> cases[] = {{0, Sixteenth}, {11, Sixteenth}, {12, Eighth},
                                              {24, Eighth},   {25, Quarter},   {49, Quarter},
                                              {50, Half},     {99, Half},      {100, Whole}};
  for (const auto& [ticks, length] : cases) {
    // A quarter has 25 ticks here, so an eighth begins at 12. The largest length, 100, is 64 in
    // hex and still fits a single byte of delta time.
    const MidiNote note = NotesOf(File(fmt::format("0 90 3C 40 {:x} 3C 0", ticks), "0 19")).at(0);
    EXPECT_EQ(note.lengthTicks, ticks);
    EXPECT_EQ(note.length, length) << ticks;
  }
}

TEST(Midi, AFileCutAnywhereIsRefused) {
  const std::string whole = ReadFixture("midi/three_tracks.mid");
  // Tries each shorter length, from an empty file to one that lacks just its last byte.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_NE(MidiFile::FromBytes(whole.substr(0, size)).error, "") << size;
  }
}

TEST(Midi, AFileThatIsMissingOrHugeIsRefusedUnread) {
  const TempFolder folder;
  EXPECT_NE(MidiFile::FromFile(folder.Path() / "missing.mid").error, "");
  const std::filesystem::path huge = folder.Write("huge.mid", "MThd");
  // Stretches the file to 100 MiB without having to write that much from the test.
  std::filesystem::resize_file(huge, 100 << 20);
  EXPECT_THAT(MidiFile::FromFile(huge).error, testing::HasSubstr("too large"));
}

TEST(Midi, ACorruptFileIsRefusedWithItsFault) {
  // Some faults lie in the numbers. FF FF FF 7F is 268435455, as a text length far more than the
  // track holds. As a delta at one tick to a quarter it is over four years.
  const std::pair<std::string, const char*> cases[] = {
      {"<html>Not found</html>", "not a MIDI file"},
      {Chunk("MThd", "0 2  0 1  0 64") + Chunk("MTrk", ""), "formats 0 and 1"},
      {File("", "0 0"), "no ticks"},
      {File("", "E7 0"), "no ticks"},
      {File("0 3C 40"), "no event"},
      {File("0 F4"), "no event"},
      {File("0 90 3C 80 3C 0"), "incomplete"},
      {File("0 90 3C"), "cut short"},
      {File("0 FF 1 FF FF FF 7F"), "cut short"},
      {File("FF FF FF FF 7F 90 3C 40"), "four bytes"},
      {File("0 FF 51 3 0 0 0"), "tempo"},
      {File("0 FF 51 2 7 A1"), "tempo"},
      {File("0 90 3C 40  FF FF FF 7F 3C 0", "0 1"), "longer than a day"},
  };
  for (const auto& [bytes, fault] : cases) {
    // A refused file must also give no notes, not those read before the fault.
    EXPECT_THAT(MidiFile::FromBytes(bytes), FieldsAre(IsEmpty(), HasSubstr(fault)));
  }
}

}  // namespace
}  // namespace purrlo::test
