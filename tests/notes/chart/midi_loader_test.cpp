/*
 * Writes small MIDI charts with ChartWriter, loads them through Purrlo_MidiLoader and checks the
 * notes, their types and the announcement. The loader keeps one chart in static state, which
 * GetNoteData and LoadedSongId describe. Signal keys do not become notes: they open windows in
 * which HelperNoteFormat calls notes mini, or mark a note at the same tick as special. A load that
 * yields no note leaves the list and the id empty and announces nothing, even when asked to.
 */
#include "notes/chart/midi_loader.h"

#include <gmock/gmock.h>

#include "catalogue/song_files.h"
#include "core/game_system.h"
#include "driver/chart_writer.h"
#include "engine/scene/scenes.h"
#include "notes/chart/helper_note_format.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::NoteType;
using notes::HelperNoteFormat;
using notes::Purrlo_MidiLoader;
using testing::Contains;
using testing::HasSubstr;

// A key is octave * 12 + pitch: 101 = 8 * 12 + 5 is F8, and 93 = 7 * 12 + 9 is A7. F8 and E8 are
// lanes, while A7 and F8 sharp act as signals.
constexpr int kF8 = 101;
constexpr int kE8 = 100;
constexpr int kA7 = 93;
constexpr int kF8Sharp = 102;

class MidiLoading : public testing::Test {
 protected:
  MidiLoading() {
    Node& managers = Scenes::Root().AddChild("Managers");
    managers.Add<core::GameSystem>();
    managers.Add<Purrlo_MidiLoader>();
    Purrlo_MidiLoader::OnFinishReadingMidi.Listen(announcements,
                                                  [this](const core::NoteList&) { ++announced; });
  }

  // An imported song, read from its own path.
  core::SongInfo Song(const std::string& id, const driver::ChartWriter& chart) const {
    core::SongInfo song;
    song.id = id;
    song.name = id;
    song.isLocal = true;
    song.fileData = engine.Data().Write(id + ".mid", chart.Bytes()).string();
    return song;
  }

  // The types are worked out at the time of the call, so they follow the windows that format knows
  // then.
  std::vector<NoteType> Types() const {
    std::vector<NoteType> types;
    for (const core::NoteRef& note : Purrlo_MidiLoader::GetNoteData()) {
      types.push_back(format.GetNoteType(*note));
    }
    return types;
  }

  TestEngine engine;
  HelperNoteFormat& format = Scenes::Root().AddChild("Format").Add<HelperNoteFormat>();
  Scope announcements;
  int announced = 0;
};

TEST_F(MidiLoading, SignalsMakeWindowsOfMiniNotesAndMarkSpecialOnes) {
  driver::ChartWriter chart;
  // With 100 ticks to a quarter of 500 ms, a tick is 5 ms: the window covers ticks 100 to 200, and
  // a note of 50 ticks lasts 250 ms. The two signals drop out, so eight entries give six notes.
  chart
      .Note(kA7, 100, 100)      // a window from 500 to 1000 ms
      .Note(kF8, 100, 10)       // in it
      .Note(kE8, 200, 10)       // at its end
      .Note(kF8, 300, 10)       // after it
      .Note(kF8Sharp, 300, 10)  // special, at the same tick
      .Note(kE8, 301, 10)       // a tick later: not special
      .Note(kF8, 400, 50)       // half a quarter: long
      .Note(kF8, 500, 49);      // a tick shorter: short
  Purrlo_MidiLoader::LoadSongMidi(Song("first", chart), false);

  const core::NoteList& notes = Purrlo_MidiLoader::GetNoteData();
  ASSERT_EQ(notes.size(), 6u);
  EXPECT_EQ(Purrlo_MidiLoader::LoadedSongId(), "first");
  EXPECT_EQ(announced, 1);
  EXPECT_THAT(Types(), testing::ElementsAre(NoteType::Mini, NoteType::Mini, NoteType::Special,
                                            NoteType::Short, NoteType::Long, NoteType::Short));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(notes[i]->index, i);
  EXPECT_EQ(notes[2]->timeSinceMidiPlayed, 1500);
  EXPECT_EQ(notes[4]->durationMilliseconds, 250);

  // The next song's chart has no window.
  driver::ChartWriter next;
  // Tick 100 is 500 ms, the start of the first song's window, so this note would come out as mini
  // if that window were kept.
  next.Note(kF8, 100, 10);
  Purrlo_MidiLoader::LoadSongMidi(Song("second", next), false);
  EXPECT_THAT(Types(), testing::ElementsAre(NoteType::Short));
}

// The chart stays loaded when the gameplay scene is made again, and so do its mini notes.
TEST_F(MidiLoading, AClassifierMadeAfterTheChartWasReadKnowsItsMiniNotes) {
  driver::ChartWriter chart;
  chart.Note(kA7, 0, 100).Note(kF8, 50, 10).Note(kF8, 200, 10);
  Purrlo_MidiLoader::LoadSongMidi(Song("song", chart), false);
  // From here on format must not be used, and so neither must Types(), which asks it. The window
  // runs from 0 to 500 ms: the note at tick 50 (250 ms) lies in it, the one at tick 200 (1000 ms)
  // does not.
  format.GetNode().Destroy();
  engine.Step();
  const HelperNoteFormat& again = Scenes::Root().AddChild("Again").Add<HelperNoteFormat>();
  const core::NoteList& notes = Purrlo_MidiLoader::GetNoteData();
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(again.GetNoteType(*notes[0]), NoteType::Mini);
  EXPECT_EQ(again.GetNoteType(*notes[1]), NoteType::Short);
}

TEST_F(MidiLoading, TheLoadedSongIsReadOnceAndAnnouncedAgainOnlyWhenAsked) {
  driver::ChartWriter chart;
  chart.Note(kF8, 0, 10);
  const core::SongInfo song = Song("song", chart);
  Purrlo_MidiLoader::LoadSongMidi(song, false);
  // Holding this reference keeps the first note alive, so a second reading could not place a new
  // note at the same address and pass the comparison below.
  const core::NoteRef first = Purrlo_MidiLoader::GetNoteData().front();

  Purrlo_MidiLoader::LoadSongMidi(song, false);
  EXPECT_EQ(announced, 1);
  Purrlo_MidiLoader::LoadSongMidi(song, true);
  EXPECT_EQ(announced, 2);
  EXPECT_EQ(Purrlo_MidiLoader::GetNoteData().front(), first);
}

TEST_F(MidiLoading, AChartWithNoNoteOrNoFileLeavesNoSongLoaded) {
  driver::ChartWriter signalsOnly;
  signalsOnly.Note(kA7, 0, 10).Note(kF8Sharp, 0, 10);
  core::SongInfo downloaded;
  downloaded.id = "never_downloaded";
  core::SongInfo packaged;
  packaged.id = "missing";
  packaged.offlineData = true;
  packaged.fileData = "missing.mid";
  core::SongInfo broken = Song("broken", signalsOnly);
  // Replaces the readable file that Song wrote under the same name, so this song fails on its
  // content and not on a missing file.
  engine.Data().Write("broken.mid", "MThd nonsense");

  for (const core::SongInfo& song : {Song("signals", signalsOnly), downloaded, packaged, broken}) {
    Purrlo_MidiLoader::LoadSongMidi(song, true);
    EXPECT_TRUE(Purrlo_MidiLoader::GetNoteData().empty()) << song.id;
    EXPECT_EQ(Purrlo_MidiLoader::LoadedSongId(), "") << song.id;
  }
  EXPECT_EQ(announced, 0);
  EXPECT_THAT(engine.LogLines(), Contains(HasSubstr("Fail to read the notes")));
  EXPECT_THAT(engine.LogLines(), Contains(HasSubstr("Can not load midi file:")));
  EXPECT_THAT(engine.LogLines(), Contains(HasSubstr("Fail to read the midi file. missing.mid")));
}

TEST_F(MidiLoading, APackagedChartIsReadFromTheGamesFiles) {
  core::SongInfo song;
  song.id = "milk_and_cookies";
  song.offlineData = true;
  song.fileData = "milk_and_cookies.mid";
  Purrlo_MidiLoader::LoadSongMidi(song, false);
  EXPECT_GT(Purrlo_MidiLoader::GetNoteData().size(), 20u);
}

// The octave is the key divided by 12 and rounded down: 60 / 12 gives C5, and 127 = 10 * 12 + 7
// gives G10. Keys outside 0 to 127 get the label xx.
TEST(KeyLabels, NameThePitchThenTheOctaveThenASharp) {
  const std::pair<int, const char*> cases[] = {
      {0, "C0"},  {1, "C0#"},   {12, "C1"},   {60, "C5"},  {93, "A7"}, {94, "A7#"},
      {96, "C8"}, {102, "F8#"}, {127, "G10"}, {128, "xx"}, {-1, "xx"},
  };
  for (const auto& [key, label] : cases) EXPECT_EQ(Purrlo_MidiLoader::KeyLabel(key), label);
}

}  // namespace
}  // namespace purrlo::test
